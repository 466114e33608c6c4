#pragma once
// The adapter to the secondary ad network: starts it, keeps its interstitial and rewarded
// placements loaded, shows a placement and reports how the show ended, shows and hides the
// network's banner, and reports failed loads to analytics. One readiness flag stands for both
// video placements.
// Threads: the secondary network is called and answers on the main thread, so every handler
// here and every completion callback runs there. The network holds this object as its
// listener: it must outlive the answers it waits for (the ads manager keeps it for the run).
#include <functional>
#include <string>

#include "ads/AdShowCompletion.h"
#include "platform/ads/secondary/IInitializationListener.h"
#include "platform/ads/secondary/ILoadListener.h"
#include "platform/ads/secondary/IShowListener.h"

class UnityAdsManager final : public Platform::Ads::Secondary::IInitializationListener,
                              public Platform::Ads::Secondary::ILoadListener,
                              public Platform::Ads::Secondary::IShowListener {
 public:
  using AdShowCompletion = LoomwingMods::Ads::AdShowCompletion;
  using ShowCallback = std::function<void(AdShowCompletion)>;

  static constexpr const char* kInterstitialPlacement = "Interstitial_Android";
  static constexpr const char* kRewardedPlacement = "Rewarded_Android";
  static constexpr const char* kBannerPlacement = "Banner_Android";

  // Starts the network's initialization with this adapter as its listener.
  UnityAdsManager(const std::string& androidAdsID, bool isTestMode);
  UnityAdsManager(const UnityAdsManager&) = delete;
  UnityAdsManager& operator=(const UnityAdsManager&) = delete;

  bool IsAdsReady() const { return isAdsReady; }
  void ShowBanner();
  void HideBanner();
  // Shows `type` and reports its end to `callback`; when nothing is ready, reports Completed
  // before returning.
  void ShowUnityAd(const std::string& type, ShowCallback callback);
  // The placement is not looked at: one flag stands for both video placements.
  bool IsVideoAdReady(const std::string& type) const;

  void OnInitializationComplete() override;
  void OnInitializationFailed(Platform::Ads::Secondary::InitializationError error,
                              const std::string& message) override;
  void OnAdsAdLoaded(const std::string& placementId) override;
  void OnAdsFailedToLoad(const std::string& placementId, Platform::Ads::Secondary::LoadError error,
                         const std::string& message) override;
  void OnShowFailure(const std::string& placementId, Platform::Ads::Secondary::ShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, Platform::Ads::Secondary::ShowCompletionState state) override;

 private:
  void OnLoadBannerSuccess();
  void OnLoadBannerFail(const std::string& message);
  void RunShowCallback(AdShowCompletion completion);

  ShowCallback showAdsCallback;
  bool isAdsReady = false;
  // One pair for every banner show; the app has nothing to do when the banner shows or hides.
  const std::function<void()> bannerShown = [] {};
  const std::function<void()> bannerHidden = [] {};
};
