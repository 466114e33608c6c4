/*
 * Wraps a full-screen core of the rewarded kind, which adds the reward event to the load, close
 * and failure events. The calls go through FullScreenCalls with the shared core, not this object.
 */
#include "platform/ads/primary/RewardedAd.h"

#include "platform/ads/detail/FullScreenCalls.h"

namespace Platform::Ads::Primary {

RewardedAd::RewardedAd(std::string adUnitId)
    : core_(std::make_shared<Detail::FullScreenAdCore>(std::move(adUnitId), FullScreenKind::Rewarded)),
      OnAdLoaded(core_->loaded),
      OnAdFailedToLoad(core_->failedToLoad),
      OnAdClosed(core_->closed),
      OnAdFailedToShow(core_->failedToShow),
      OnUserEarnedReward(core_->earnedReward) {}

// Destroy may already have been called by the app, so this can be the second call on the same
// core.
RewardedAd::~RewardedAd() { Destroy(); }

void RewardedAd::LoadAd(const AdRequest& request) {
  Detail::FullScreenCalls::Load(core_, request, "RewardedAd::LoadAd");
}

void RewardedAd::Show() { Detail::FullScreenCalls::Show(core_, "RewardedAd::Show"); }

void RewardedAd::Destroy() { Detail::FullScreenCalls::Destroy(core_); }

}  // namespace Platform::Ads::Primary
