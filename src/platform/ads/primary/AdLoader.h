#pragma once
// Loads native ads of the primary network for one ad unit. Callable from any thread. Events
// arrive on the SDK thread, never on the main thread: OnNativeAdLoaded with the ad, or
// OnAdFailedToLoad. A new LoadAd supersedes one still loading; once the loader is gone no
// event runs.
#include <memory>
#include <string>

#include "platform/ads/SdkEvent.h"
#include "platform/ads/detail/AdLoaderCore.h"
#include "platform/ads/primary/AdError.h"
#include "platform/ads/primary/AdRequest.h"
#include "platform/ads/primary/NativeAd.h"

namespace Platform::Ads::Primary {

class AdLoader {
  // First: the events below refer into it.
  std::shared_ptr<Detail::AdLoaderCore> core_;

 public:
  // A loader built for no ad format (`forNativeAds` false) fails every load.
  AdLoader(std::string adUnitId, bool forNativeAds);
  ~AdLoader();
  AdLoader(const AdLoader&) = delete;
  AdLoader& operator=(const AdLoader&) = delete;

  void LoadAd(const AdRequest& request);
  const std::string& AdUnitId() const { return core_->AdUnitId(); }

  SdkEvent<std::shared_ptr<NativeAd>>& OnNativeAdLoaded;
  SdkEvent<LoadAdError>& OnAdFailedToLoad;
};

}  // namespace Platform::Ads::Primary
