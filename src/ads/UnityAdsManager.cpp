#include "ads/UnityAdsManager.h"

#include "platform/ads/Analytics.h"
#include "platform/ads/secondary/Advertisement.h"
#include "platform/ads/secondary/Banner.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThread.h"

namespace Secondary = Platform::Ads::Secondary;
using LoomwingMods::Ads::AdShowCompletion;

namespace {

AdShowCompletion ToCompletion(Secondary::ShowCompletionState state) {
  switch (state) {
    case Secondary::ShowCompletionState::Skipped:
      return AdShowCompletion::Skipped;
    case Secondary::ShowCompletionState::Completed:
      return AdShowCompletion::Completed;
    case Secondary::ShowCompletionState::Unknown:
      break;
  }
  return AdShowCompletion::Unknown;
}

}  // namespace

UnityAdsManager::UnityAdsManager(const std::string& androidAdsID, bool isTestMode) {
  Secondary::Advertisement::Initialize(androidAdsID, isTestMode, this);
}

void UnityAdsManager::OnInitializationComplete() {
  Secondary::Advertisement::Load(kInterstitialPlacement, this);
  Secondary::Advertisement::Load(kRewardedPlacement, this);
}

// A network that failed to start simply never becomes ready.
void UnityAdsManager::OnInitializationFailed(Secondary::InitializationError, const std::string&) {}

void UnityAdsManager::OnAdsAdLoaded(const std::string&) { isAdsReady = true; }

void UnityAdsManager::OnAdsFailedToLoad(const std::string& placementId, Secondary::LoadError error,
                                        const std::string& message) {
  std::string reason = placementId + " " + std::string(Secondary::ToString(error)) + " " + message;
  Platform::Analytics::SendEvent("OnUnityAdsFailedToLoad reason: " + reason);
  Platform::Log::Warning("->>>> OnUnityAdsFailedToLoad reason : " + reason);
}

bool UnityAdsManager::IsVideoAdReady(const std::string&) const {
  return Secondary::Advertisement::IsInitialized() && isAdsReady;
}

void UnityAdsManager::ShowUnityAd(const std::string& type, ShowCallback callback) {
  Platform::MainThread::Check("UnityAdsManager::ShowUnityAd");
  showAdsCallback = std::move(callback);
  if (isAdsReady) {
    Secondary::Advertisement::Show(type, this);
    return;
  }
  // Nothing to show counts as a completed view, so the caller always goes on.
  RunShowCallback(AdShowCompletion::Completed);
}

void UnityAdsManager::OnShowComplete(const std::string& placementId, Secondary::ShowCompletionState state) {
  Secondary::Advertisement::Load(placementId, this);
  RunShowCallback(ToCompletion(state));
  isAdsReady = false;
}

// A failed show is reported as completed: the user is not punished for the network's fault.
void UnityAdsManager::OnShowFailure(const std::string& placementId, Secondary::ShowError, const std::string&) {
  RunShowCallback(AdShowCompletion::Completed);
  isAdsReady = false;
  Secondary::Advertisement::Load(placementId, this);
}

void UnityAdsManager::OnShowStart(const std::string&) {}

void UnityAdsManager::OnShowClick(const std::string&) {}

void UnityAdsManager::RunShowCallback(AdShowCompletion completion) {
  // Taken out first: the callback may start the next show, which stores its own.
  ShowCallback callback = std::move(showAdsCallback);
  showAdsCallback = nullptr;
  if (callback) callback(completion);
}

void UnityAdsManager::ShowBanner() {
  Secondary::Banner::SetPosition(Secondary::BannerPosition::BottomCenter);
  Secondary::Banner::Load(
      kBannerPlacement, [this] { OnLoadBannerSuccess(); },
      [this](const std::string& message) { OnLoadBannerFail(message); });
}

void UnityAdsManager::OnLoadBannerSuccess() { Secondary::Banner::Show(kBannerPlacement, bannerShown, bannerHidden); }

void UnityAdsManager::OnLoadBannerFail(const std::string& message) {
  Platform::Log::Warning("->>>> OnLoadBannerFail reason : " + message);
}

void UnityAdsManager::HideBanner() { Secondary::Banner::Hide(false); }
