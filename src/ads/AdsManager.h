#pragma once
// Runs the app's advertising: the user's consent for both networks (kept in the preference
// store), the primary network's banner, interstitial and rewarded ads, and the fallback to the
// secondary network through its adapter when the primary one has nothing ready.
//
// Threads. Every IAdsManager operation, the hooks and the load-and-wait frame tasks run on the
// main thread. Everything done to primary ad objects goes through the primary network's update
// executor (main thread, during a frame update). The primary network delivers its events on
// its SDK thread; there the handlers only set atomic flags or hand over:
//   - initialization completed: to the main-thread dispatcher, then to the update executor;
//   - banner loaded / closed / failed: set `currentBanner` (atomic), nothing else;
//   - interstitial closed: the completion step (dispatcher) and the toggle that discards the
//     closed ad (update executor), so the interstitial slot is only ever touched on the main
//     thread;
//   - rewarded earned / failed to load: set `rewardEarned` / `rewardedAdFailedToLoad` (atomic);
//   - interstitial failed to show: as closed, so the step still completes;
//   - rewarded failed to show: to the dispatcher, where the failure callback runs and a new ad
//     loads;
//   - rewarded closed: the whole handler goes to the dispatcher, so OnRewardEarned and
//     OnAdsShown (the watch-ad popup's continuation, which changes screens) run on the main
//     thread, and the reward is seen whether the network reports it before or after the close.
// The secondary adapter answers on the main thread, so its completions need no hand-off.
#include <atomic>
#include <memory>
#include <string>

#include "ads/AdShowCompletion.h"
#include "ads/AdmobKeysConfigModel.h"
#include "ads/UnityAdsManager.h"
#include "core/interfaces/IAdsManager.h"
#include "platform/ads/primary/AdRequest.h"
#include "platform/ads/primary/BannerView.h"
#include "platform/ads/primary/InitializationStatus.h"
#include "platform/ads/primary/InterstitialAd.h"
#include "platform/ads/primary/RewardedAd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/SubscriptionList.h"
#include "platform/scene/FrameTask.h"
#include "platform/scene/Ref.h"

namespace LoomwingMods::Ads {

class AdsManager : public Platform::Component, public Locator::Interfaces::IAdsManager {
 public:
  static constexpr const char* IsAdmobNpaKey = "IsAdmobNpa";
  static constexpr const char* IsUnityAdsConsentKey = "IsUnityAdsConsent";
  static constexpr const char* kNpaExtra = "npa";
  // Minimum time between two interstitial attempts, counted from start-up.
  static constexpr double kInterstitialInterval = 10.0;
  static constexpr float kPollStep = 0.1f;
  static constexpr float kAdapterStartDelay = 1.0f;

  // Scene settings.
  float popupDelay = 3.0f;
  std::string unityAdsId;
  bool unityAdsTestMode = false;

  AdsManager() = default;
  ~AdsManager() override;

  bool IsAdmobReady() const override { return isAdmobReady; }
  void SetIsAdmobReady(bool ready) override { isAdmobReady = ready; }
  void SetIsPersonalizeAdsAdmob(bool allowed) override;
  void SetIsPersonalizeAdsUnity(bool consent) override;
  bool NeedShowConsentPage() const override;
  std::shared_ptr<AdmobKeysConfigModel> AdmobConfigModel() const override { return admobConfigModel; }
  void SetAdmobConfigModel(std::shared_ptr<AdmobKeysConfigModel> model) override {
    admobConfigModel = std::move(model);
  }
  BannerShown CurrentBanner() const override { return currentBanner; }
  void SetCurrentBanner(BannerShown banner) override { currentBanner = banner; }
  float PopupDelay() const override { return popupDelay; }
  void ShowBanner() override;
  void HideBanner() override;
  void CreateAndLoadInterstitial() override;
  void ShowAdmobInterstitial(Action callback) override;
  void LoadAdmobInterstitial(bool withShow, Action oFinish) override;
  void ShowRewardedAdsCombined(Action onResultCallback, Action onFailCallback) override;

  float GetPopupDelay() const { return popupDelay; }

  const std::string& AdmobNpa() const override { return isAdmobNpa; }
  bool UnityAdsConsent() const override { return isPersonalizeAdsUnity; }
  // A primary ad request with the non-personalised flag: every primary request carries one.
  static Platform::Ads::Primary::AdRequest CreateAdRequest(const std::string& admobNpa);

  // For tests and diagnostics: the secondary adapter once it exists.
  UnityAdsManager* SecondaryAdapter() const { return unityAdsManager.get(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Platform::FrameTask StartRoutine();
  static void HandleInitCompleteAction(Platform::Ref<AdsManager> self,
                                       const Platform::Ads::Primary::InitializationStatus& status);
  Platform::Ads::Primary::AdRequest CreateAdRequest() const;
  void ChangeMetaDataPersonalizeAds(bool isPersonalizeAds);
  void RequestPrimaryAdsAgain();
  bool HasKeys(const char* what) const;
  double Now() const;
  bool CheckTimeDelay() const;

  void RequestBannerAdmob();
  void CheckBannerAndUnsubscribe();

  void CreateAndLoadInterstitialAd();
  bool IsInterstitialLoaded() const;
  void QueueInterstitialShow();
  static void HandleOnInterstitialAdClosed(const Platform::Ref<AdsManager>& self);
  void InvokeAdsShown();
  static void InvokeAdsShown(const Platform::Ref<AdsManager>& self);
  void RunStoredAdsShown();
  void ShowSecondaryInterstitialOrComplete();
  void FinishLoadedAdmobWait(bool withShow);
  Platform::FrameTask LoadInterstitialsAdmob(bool withShow, Action onFinish);
  Platform::FrameTask LoadInterstititalsUnity(bool withShow);
  bool IsSecondaryReady(const char* placement) const;

  void CreateAndLoadRewardedAd();
  bool IsRewardedAdLoaded() const;
  static void HandleRewardedAdClosed(const Platform::Ref<AdsManager>& self);
  void RunRewardedAdClosed();
  static void HandleRewardedAdFailedToShow(const Platform::Ref<AdsManager>& self);
  void RunRewardedAdFailedToShow();
  void QueueRewardedReload();
  void InvokeRewardedFailed();

  void DiscardAdObjects();

  std::atomic<bool> isAdmobReady{false};
  std::shared_ptr<AdmobKeysConfigModel> admobConfigModel;
  std::atomic<BannerShown> currentBanner{BannerShown::None};
  std::unique_ptr<UnityAdsManager> unityAdsManager;
  std::unique_ptr<Platform::Ads::Primary::BannerView> bannerView;
  // Cleared by HideBanner, so a request still queued from an earlier ShowBanner is dropped.
  bool bannerWanted = false;
  // Each ad object's listeners come after it, so that they end first.
  Platform::SubscriptionList bannerListeners;
  std::unique_ptr<Platform::Ads::Primary::InterstitialAd> interstitialAd;
  Platform::SubscriptionList interstitialListeners;
  std::unique_ptr<Platform::Ads::Primary::RewardedAd> rewardedAd;
  Platform::SubscriptionList rewardedListeners;
  std::atomic<bool> rewardedAdFailedToLoad{false};
  float waitTime = 0.0f;
  Platform::TaskHandle currentLoadingTask;
  std::atomic<bool> rewardEarned{false};
  Action OnRewardEarned;
  Action OnAdsShown;
  Action OnRewardedFailed;
  bool isPersonalizeAdsAdmob = false;
  // The secondary consent as last answered: restored at creation, then each answer.
  bool isPersonalizeAdsUnity = false;
  std::string isAdmobNpa = "1";
  // Seconds on the scene's clock.
  double adsLastShownTime = 0.0;
};

}  // namespace LoomwingMods::Ads
