/*
 * Adds to the common ad object state a fixed choice for native ads and an event that passes its
 * listeners a shared pointer to a native ad.
 */
#pragma once
// The shared state behind a primary AdLoader.
#include <memory>

#include "platform/ads/detail/AdObjectCore.h"
#include "platform/ads/primary/NativeAd.h"

namespace Platform::Ads::Detail {

class AdLoaderCore final : public AdObjectCore {
 public:
  AdLoaderCore(std::string adUnitId, bool forNativeAds) : AdObjectCore(std::move(adUnitId)), forNative_(forNativeAds) {}

  bool ForNativeAds() const { return forNative_; }

  SdkEvent<std::shared_ptr<Primary::NativeAd>> nativeAdLoaded;

 private:
  const bool forNative_;
};

}  // namespace Platform::Ads::Detail
