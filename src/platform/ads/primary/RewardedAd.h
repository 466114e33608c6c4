#pragma once
// A primary-network rewarded ad: a full-screen ad with a countdown that grants a reward when
// watched to the end. OnUserEarnedReward comes before or after OnAdClosed (the network decides;
// see the behaviour profile), so an app must not rely on either order.
// Single use: load it, show it once; a second Show fails with OnAdFailedToShow (AD_REUSED).
// Callable from any thread. Events arrive on the SDK thread, never on the main thread; after
// Destroy none runs. While it shows, it covers the app (the update executor waits).
#include <memory>
#include <string>

#include "platform/ads/SdkEvent.h"
#include "platform/ads/detail/FullScreenAdCore.h"
#include "platform/ads/primary/AdError.h"
#include "platform/ads/primary/AdRequest.h"
#include "platform/ads/primary/Reward.h"

namespace Platform::Ads::Primary {

class RewardedAd {
  // First: the events below refer into it.
  std::shared_ptr<Detail::FullScreenAdCore> core_;

 public:
  explicit RewardedAd(std::string adUnitId);
  ~RewardedAd();
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  void LoadAd(const AdRequest& request);
  // Loaded and not yet shown.
  bool IsLoaded() const { return core_->IsLoaded(); }
  void Show();
  void Destroy();
  bool IsDestroyed() const { return core_->IsDestroyed(); }
  const std::string& AdUnitId() const { return core_->AdUnitId(); }

  SdkEvent<>& OnAdLoaded;
  SdkEvent<LoadAdError>& OnAdFailedToLoad;
  SdkEvent<>& OnAdClosed;
  SdkEvent<AdError>& OnAdFailedToShow;
  SdkEvent<Reward>& OnUserEarnedReward;
};

}  // namespace Platform::Ads::Primary
