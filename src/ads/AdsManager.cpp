#include "ads/AdsManager.h"

#include <utility>

#include "ads/AdmobKeysInitializer.h"
#include "core/AppCore.h"
#include "platform/ads/primary/MobileAds.h"
#include "platform/ads/primary/UpdateExecutor.h"
#include "platform/ads/secondary/Advertisement.h"
#include "platform/ads/secondary/MetaData.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Check.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace LoomwingMods::Ads {

namespace Primary = Platform::Ads::Primary;
using Core::AppCore;
using Platform::MainThreadDispatcher;
using Primary::UpdateExecutor;

namespace {

const char* TrueOrFalse(bool value) { return value ? "true" : "false"; }

}  // namespace

AdsManager::~AdsManager() { DiscardAdObjects(); }

// ---- Hooks -------------------------------------------------------------------------------

void AdsManager::OnCreate() {
  auto& prefs = Platform::PreferenceStore::Instance();
  isPersonalizeAdsAdmob = prefs.HasKey(IsAdmobNpaKey) && prefs.GetString(IsAdmobNpaKey) == "0";
  isAdmobNpa = isPersonalizeAdsAdmob ? "0" : "1";
  isPersonalizeAdsUnity = prefs.HasKey(IsUnityAdsConsentKey) && prefs.GetString(IsUnityAdsConsentKey) == "true";
  // Before the secondary network starts, so its first requests already carry the answer.
  ChangeMetaDataPersonalizeAds(isPersonalizeAdsUnity);
  // No interstitial during the first interval after start-up.
  adsLastShownTime = Now();
}

void AdsManager::OnStart() { StartTask(StartRoutine()); }

// Ad objects go first: once destroyed, none of their handlers (which use this object) runs.
void AdsManager::OnDestroy() { DiscardAdObjects(); }

void AdsManager::DiscardAdObjects() {
  if (bannerView) bannerView->Destroy();
  if (interstitialAd) interstitialAd->Destroy();
  if (rewardedAd) rewardedAd->Destroy();
}

Platform::FrameTask AdsManager::StartRoutine() {
  auto* keys = Utilities::AdmobKeysInitializer::Instance();
  LW_CHECK(keys != nullptr, "AdsManager needs the AdmobKeysInitializer in the scene");
  if (!keys) co_return;
  admobConfigModel = keys->ActualAppKeys();
  Platform::Ref<AdsManager> self(this);
  Primary::MobileAds::Initialize(
      [self](Primary::InitializationStatus status) { HandleInitCompleteAction(self, status); });
  co_await Platform::WaitSeconds{kAdapterStartDelay};
  unityAdsManager = std::make_unique<UnityAdsManager>(unityAdsId, unityAdsTestMode);
}

// SDK thread. The manager may be gone by now: `self` is only copied here and read on the main
// thread.
void AdsManager::HandleInitCompleteAction(Platform::Ref<AdsManager> self, const Primary::InitializationStatus&) {
  MainThreadDispatcher::Post([self] {
    UpdateExecutor::ExecuteInUpdate([self] {
      if (!self) return;
      self->CreateAndLoadInterstitial();
      self->CreateAndLoadRewardedAd();
      self->SetIsAdmobReady(true);
    });
  });
}

// ---- Consent -----------------------------------------------------------------------------

Primary::AdRequest AdsManager::CreateAdRequest() const { return CreateAdRequest(isAdmobNpa); }

Primary::AdRequest AdsManager::CreateAdRequest(const std::string& admobNpa) {
  Primary::AdRequest request;
  request.AddExtra(kNpaExtra, admobNpa);
  return request;
}

void AdsManager::SetIsPersonalizeAdsAdmob(bool allowed) {
  Platform::MainThread::Check("AdsManager::IsPersonalizeAdsAdmob");
  const std::string before = std::exchange(isAdmobNpa, allowed ? "0" : "1");
  auto& prefs = Platform::PreferenceStore::Instance();
  prefs.SetString(IsAdmobNpaKey, isAdmobNpa);
  prefs.Save();
  if (before != isAdmobNpa) RequestPrimaryAdsAgain();
}

// An ad keeps the flag it was requested with: after a changed answer (consent withdrawn from
// the privacy screen, say) none loaded under the old one may still be shown, so every primary
// ad there is is requested again, with the new flag.
void AdsManager::RequestPrimaryAdsAgain() {
  Platform::Log::Info("Ads: the primary network's consent changed; its ads are requested again with npa=" + isAdmobNpa);
  Platform::Ref<AdsManager> self(this);
  UpdateExecutor::ExecuteInUpdate([self] {
    if (!self) return;
    if (self->interstitialAd) {
      self->CreateAndLoadInterstitialAd();  // the toggle: discards the old one ...
      self->CreateAndLoadInterstitialAd();  // ... and loads a new one
    }
    if (self->rewardedAd) self->CreateAndLoadRewardedAd();
    if (self->bannerWanted && self->bannerView && !self->bannerView->IsDestroyed()) self->RequestBannerAdmob();
  });
}

void AdsManager::SetIsPersonalizeAdsUnity(bool consent) {
  Platform::MainThread::Check("AdsManager::IsPersonalizeAdsUnity");
  isPersonalizeAdsUnity = consent;
  auto& prefs = Platform::PreferenceStore::Instance();
  prefs.SetString(IsUnityAdsConsentKey, TrueOrFalse(consent));
  prefs.Save();
  ChangeMetaDataPersonalizeAds(consent);
}

void AdsManager::ChangeMetaDataPersonalizeAds(bool isPersonalizeAds) {
  namespace Secondary = Platform::Ads::Secondary;
  Secondary::MetaData gdprMetaData("gdpr");
  gdprMetaData.Set("consent", TrueOrFalse(isPersonalizeAds));
  Secondary::Advertisement::SetMetaData(gdprMetaData);
  Secondary::MetaData privacyMetaData("privacy");
  privacyMetaData.Set("consent", TrueOrFalse(isPersonalizeAds));
  Secondary::Advertisement::SetMetaData(privacyMetaData);
}

bool AdsManager::NeedShowConsentPage() const {
  auto& prefs = Platform::PreferenceStore::Instance();
  return !(prefs.HasKey(IsAdmobNpaKey) && prefs.HasKey(IsUnityAdsConsentKey));
}

// The start frame task takes the record before anything can load.
bool AdsManager::HasKeys(const char* what) const {
  LW_CHECK(admobConfigModel != nullptr, std::string("AdsManager: ") + what + " before the ad unit ids were taken");
  return admobConfigModel != nullptr;
}

// ---- Time --------------------------------------------------------------------------------

// The scene's clock: real in the program, virtual in tests.
double AdsManager::Now() const { return GetScene().Clock().Now(); }

bool AdsManager::CheckTimeDelay() const { return Now() - adsLastShownTime >= kInterstitialInterval; }

// ---- Banner ------------------------------------------------------------------------------

void AdsManager::ShowBanner() {
  Platform::MainThread::Check("AdsManager::ShowBanner");
  if (currentBanner == BannerShown::UnityAds) {
    if (unityAdsManager) unityAdsManager->ShowBanner();
    return;
  }
  bannerWanted = true;
  Platform::Ref<AdsManager> self(this);
  UpdateExecutor::ExecuteInUpdate([self] {
    // A HideBanner since the request was queued has the last word.
    if (self && self->bannerWanted) self->RequestBannerAdmob();
  });
}

void AdsManager::RequestBannerAdmob() {
  Platform::MainThread::Check("AdsManager::RequestBannerAdmob");
  if (!HasKeys("a banner request")) return;
  std::string bannerId = admobConfigModel->BannerId;
  CheckBannerAndUnsubscribe();
  bannerView = std::make_unique<Primary::BannerView>(bannerId, Primary::AdSize::Banner, Primary::AdPosition::Bottom);
  // SDK thread: one atomic store each.
  bannerListeners.Add(bannerView->OnAdLoaded.AddListener([this] { currentBanner = BannerShown::AdMob; }));
  bannerListeners.Add(bannerView->OnAdClosed.AddListener([this] { currentBanner = BannerShown::None; }));
  bannerListeners.Add(bannerView->OnAdFailedToLoad.AddListener(
      [this](const Primary::LoadAdError&) { currentBanner = BannerShown::None; }));
  bannerView->LoadAd(CreateAdRequest());
}

void AdsManager::HideBanner() {
  Platform::MainThread::Check("AdsManager::HideBanner");
  if (currentBanner == BannerShown::UnityAds) {
    if (unityAdsManager) unityAdsManager->HideBanner();
    return;
  }
  bannerWanted = false;
  CheckBannerAndUnsubscribe();
}

// The slot keeps the destroyed view; a destroyed view counts as none.
void AdsManager::CheckBannerAndUnsubscribe() {
  if (!bannerView || bannerView->IsDestroyed()) return;
  bannerListeners.Reset();
  currentBanner = BannerShown::None;
  bannerView->Destroy();
}

// ---- Interstitial ------------------------------------------------------------------------

void AdsManager::CreateAndLoadInterstitial() {
  Platform::Ref<AdsManager> self(this);
  UpdateExecutor::ExecuteInUpdate([self] {
    if (self) self->CreateAndLoadInterstitialAd();
  });
}

// The toggle: discards an existing interstitial, else creates and loads one.
void AdsManager::CreateAndLoadInterstitialAd() {
  Platform::MainThread::Check("AdsManager::CreateAndLoadInterstitialAd");
  if (interstitialAd) {
    interstitialListeners.Reset();
    interstitialAd->Destroy();
    interstitialAd.reset();
    return;
  }
  if (!HasKeys("an interstitial load")) return;
  interstitialAd = std::make_unique<Primary::InterstitialAd>(admobConfigModel->InterstitialAdId);
  Platform::Ref<AdsManager> self(this);
  interstitialListeners.Add(interstitialAd->OnAdClosed.AddListener([self] { HandleOnInterstitialAdClosed(self); }));
  // An ad that cannot be shown ends the step as a closed one does: the close tap still closes.
  interstitialListeners.Add(interstitialAd->OnAdFailedToShow.AddListener(
      [self](const Primary::AdError&) { HandleOnInterstitialAdClosed(self); }));
  interstitialAd->LoadAd(CreateAdRequest());
}

bool AdsManager::IsInterstitialLoaded() const { return interstitialAd && interstitialAd->IsLoaded(); }

void AdsManager::QueueInterstitialShow() {
  Platform::Ref<AdsManager> self(this);
  UpdateExecutor::ExecuteInUpdate([self] {
    if (!self) return;
    if (self->interstitialAd) {
      self->interstitialAd->Show();
    } else {
      self->InvokeAdsShown();  // discarded meanwhile: nothing to wait for
    }
  });
}

// SDK thread. The toggle that discards the closed ad goes to the update executor rather than
// running here, so the interstitial slot is only touched on the main thread; it is queued
// behind anything queued earlier, as a direct call would have come before it.
void AdsManager::HandleOnInterstitialAdClosed(const Platform::Ref<AdsManager>& self) {
  InvokeAdsShown(self);
  UpdateExecutor::ExecuteInUpdate([self] {
    if (self) self->CreateAndLoadInterstitialAd();
  });
}

// The completion step: any thread; the stored callback runs on the main thread, on a coming
// frame.
void AdsManager::InvokeAdsShown() { InvokeAdsShown(Platform::Ref<AdsManager>(this)); }

void AdsManager::InvokeAdsShown(const Platform::Ref<AdsManager>& self) {
  MainThreadDispatcher::Post([self] {
    if (self) self->RunStoredAdsShown();
  });
}

// A stored callback runs once: it is taken out before it runs, so a callback that stores a new
// one keeps the new one.
void AdsManager::RunStoredAdsShown() {
  Platform::MainThread::Check("AdsManager: the interstitial completion callback");
  Action callback = std::exchange(OnAdsShown, nullptr);
  Invoke(callback);
}

void AdsManager::ShowAdmobInterstitial(Action onFinish) {
  Platform::MainThread::Check("AdsManager::ShowAdmobInterstitial");
  if (onFinish) OnAdsShown = std::move(onFinish);
  bool loaded = IsInterstitialLoaded();
  bool due = CheckTimeDelay();
  if (loaded && due) {
    adsLastShownTime = Now();
    QueueInterstitialShow();
  } else if (loaded) {
    RunStoredAdsShown();
  } else if (!due) {
    InvokeAdsShown();
  } else {
    adsLastShownTime = Now();
    CreateAndLoadInterstitial();
    ShowSecondaryInterstitialOrComplete();
  }
}

void AdsManager::ShowSecondaryInterstitialOrComplete() {
  if (!IsSecondaryReady(UnityAdsManager::kInterstitialPlacement)) {
    InvokeAdsShown();
    return;
  }
  Platform::Ref<AdsManager> self(this);
  unityAdsManager->ShowUnityAd(UnityAdsManager::kInterstitialPlacement, [self](AdShowCompletion) {
    if (self) self->InvokeAdsShown();
  });
}

bool AdsManager::IsSecondaryReady(const char* placement) const {
  return unityAdsManager && unityAdsManager->IsVideoAdReady(placement);
}

void AdsManager::LoadAdmobInterstitial(bool withShow, Action oFinish) {
  Platform::MainThread::Check("AdsManager::LoadAdmobInterstitial");
  if (!AppCore::IsInternetConnected && !AppCore::IsFirstAdRun) {
    Invoke(oFinish);
    return;
  }
  Platform::TaskHandle started = StartTask(LoadInterstitialsAdmob(withShow, std::move(oFinish)));
  // A task that already handed over to the secondary wait recorded that one itself.
  if (started.IsRunning()) currentLoadingTask = started;
}

// The primary interstitial is loaded: show it when asked and due, else complete.
void AdsManager::FinishLoadedAdmobWait(bool withShow) {
  if (withShow && CheckTimeDelay()) {
    adsLastShownTime = Now();
    QueueInterstitialShow();  // the stored callback runs when the ad closes
    return;
  }
  InvokeAdsShown();
}

Platform::FrameTask AdsManager::LoadInterstitialsAdmob(bool withShow, Action onFinish) {
  if (onFinish) OnAdsShown = std::move(onFinish);
  if (!AppCore::IsFirstAdRun) {
    if (IsInterstitialLoaded()) {
      FinishLoadedAdmobWait(withShow);
    } else {
      currentLoadingTask = StartTask(LoadInterstititalsUnity(withShow));
    }
    co_return;
  }
  waitTime = 0.0f;
  while (true) {
    if (IsInterstitialLoaded()) {
      AppCore::IsFirstAdRun = false;
      FinishLoadedAdmobWait(withShow);
      co_return;
    }
    waitTime += kPollStep;
    if (waitTime >= popupDelay) {
      // Ending here is this task's stop; the secondary wait takes over as the current one.
      currentLoadingTask = StartTask(LoadInterstititalsUnity(true));
      co_return;
    }
    co_await Platform::WaitSeconds{kPollStep};
  }
}

Platform::FrameTask AdsManager::LoadInterstititalsUnity(bool withShow) {
  waitTime = 0.0f;
  if (!AppCore::IsFirstAdRun) {
    if (IsSecondaryReady(UnityAdsManager::kInterstitialPlacement) && withShow && CheckTimeDelay()) {
      adsLastShownTime = Now();
      Platform::Ref<AdsManager> self(this);
      unityAdsManager->ShowUnityAd(UnityAdsManager::kInterstitialPlacement, [self](AdShowCompletion) {
        if (self) self->InvokeAdsShown();
      });
    } else {
      InvokeAdsShown();
    }
    co_return;
  }
  while (true) {
    if (IsSecondaryReady(UnityAdsManager::kInterstitialPlacement)) {
      // The first run only waits for readiness; the ad is not shown.
      InvokeAdsShown();
      AppCore::IsFirstAdRun = false;
      co_return;
    }
    waitTime += kPollStep;
    if (waitTime >= popupDelay) {
      AppCore::IsFirstAdRun = false;
      InvokeAdsShown();
      waitTime = 0.0f;
      co_return;
    }
    co_await Platform::WaitSeconds{kPollStep};
  }
}

// ---- Rewarded ----------------------------------------------------------------------------

void AdsManager::CreateAndLoadRewardedAd() {
  Platform::MainThread::Check("AdsManager::CreateAndLoadRewardedAd");
  if (!HasKeys("a rewarded load")) return;
  rewardedAdFailedToLoad = false;
  rewardedListeners.Reset();
  rewardedAd = std::make_unique<Primary::RewardedAd>(admobConfigModel->RewardedAdId);
  // SDK thread: atomic stores, and the closed handler's hand-off.
  rewardedListeners.Add(
      rewardedAd->OnUserEarnedReward.AddListener([this](const Primary::Reward&) { rewardEarned = true; }));
  Platform::Ref<AdsManager> self(this);
  rewardedListeners.Add(rewardedAd->OnAdClosed.AddListener([self] { HandleRewardedAdClosed(self); }));
  rewardedListeners.Add(
      rewardedAd->OnAdFailedToLoad.AddListener([this](const Primary::LoadAdError&) { rewardedAdFailedToLoad = true; }));
  rewardedListeners.Add(rewardedAd->OnAdFailedToShow.AddListener(
      [self](const Primary::AdError&) { HandleRewardedAdFailedToShow(self); }));
  rewardedAd->LoadAd(CreateAdRequest());
}

bool AdsManager::IsRewardedAdLoaded() const {
  return rewardedAd && rewardedAd->IsLoaded() && !rewardedAdFailedToLoad;
}

// SDK thread: the stored callbacks change screens, so the handler runs on the main thread.
void AdsManager::HandleRewardedAdClosed(const Platform::Ref<AdsManager>& self) {
  MainThreadDispatcher::Post([self] {
    if (self) self->RunRewardedAdClosed();
  });
}

void AdsManager::RunRewardedAdClosed() {
  Platform::MainThread::Check("AdsManager: the rewarded ad's closed handler");
  if (rewardEarned) {
    Action callback = OnRewardEarned;  // it stays stored
    Invoke(callback);
  }
  rewardEarned = false;
  RunStoredAdsShown();
  QueueRewardedReload();
}

void AdsManager::QueueRewardedReload() {
  Platform::Ref<AdsManager> self(this);
  UpdateExecutor::ExecuteInUpdate([self] {
    if (self) self->CreateAndLoadRewardedAd();
  });
}

// SDK thread, as the closed handler.
void AdsManager::HandleRewardedAdFailedToShow(const Platform::Ref<AdsManager>& self) {
  MainThreadDispatcher::Post([self] {
    if (self) self->RunRewardedAdFailedToShow();
  });
}

// The request ends as one nobody could serve, and a fresh ad loads for the next one.
void AdsManager::RunRewardedAdFailedToShow() {
  Platform::MainThread::Check("AdsManager: the rewarded ad's failed-to-show handler");
  OnRewardEarned = nullptr;
  rewardEarned = false;
  InvokeRewardedFailed();
  QueueRewardedReload();
}

void AdsManager::InvokeRewardedFailed() {
  Action callback = std::move(OnRewardedFailed);
  OnRewardedFailed = nullptr;
  Invoke(callback);
}

void AdsManager::ShowRewardedAdsCombined(Action onResultCallback, Action onFailCallback) {
  Platform::MainThread::Check("AdsManager::ShowRewardedAdsCombined");
  if (onFailCallback) OnRewardedFailed = std::move(onFailCallback);
  if (IsRewardedAdLoaded()) {
    OnRewardEarned = [onResultCallback] { Invoke(onResultCallback); };
    Platform::Ref<AdsManager> self(this);
    UpdateExecutor::ExecuteInUpdate([self] {
      if (!self) return;
      if (self->rewardedAd) {
        self->rewardedAd->Show();
      } else {
        self->RunRewardedAdFailedToShow();
      }
    });
    return;
  }
  if (IsSecondaryReady(UnityAdsManager::kRewardedPlacement)) {
    Platform::Ref<AdsManager> self(this);
    unityAdsManager->ShowUnityAd(UnityAdsManager::kRewardedPlacement,
                                 [self, onResultCallback](AdShowCompletion completion) {
                                   Platform::MainThread::Check("AdsManager: the rewarded completion callback");
                                   if (completion == AdShowCompletion::Completed) {
                                     Invoke(onResultCallback);
                                   } else if (self) {
                                     self->InvokeRewardedFailed();
                                   }
                                 });
    return;
  }
  InvokeRewardedFailed();
}

}  // namespace LoomwingMods::Ads
