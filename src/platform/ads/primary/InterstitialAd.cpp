/*
 * Wraps a full-screen core of the interstitial kind and leaves loading, showing and destroying to
 * the shared FullScreenCalls helpers. The event members are references into that core.
 */
#include "platform/ads/primary/InterstitialAd.h"

#include "platform/ads/detail/FullScreenCalls.h"

namespace Platform::Ads::Primary {

InterstitialAd::InterstitialAd(std::string adUnitId)
    : core_(std::make_shared<Detail::FullScreenAdCore>(std::move(adUnitId), FullScreenKind::Interstitial)),
      OnAdLoaded(core_->loaded),
      OnAdFailedToLoad(core_->failedToLoad),
      OnAdClosed(core_->closed),
      OnAdFailedToShow(core_->failedToShow) {}

InterstitialAd::~InterstitialAd() { Destroy(); }

void InterstitialAd::LoadAd(const AdRequest& request) {
  Detail::FullScreenCalls::Load(core_, request, "InterstitialAd::LoadAd");
}

// The text names the public call, so that the shared helper can tell its callers apart.
void InterstitialAd::Show() { Detail::FullScreenCalls::Show(core_, "InterstitialAd::Show"); }

void InterstitialAd::Destroy() { Detail::FullScreenCalls::Destroy(core_); }

}  // namespace Platform::Ads::Primary
