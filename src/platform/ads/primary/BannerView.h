#pragma once
// A primary-network banner: loads into a strip at its position and shows there once loaded.
// Callable from any thread. Events arrive on the SDK thread, never on the main thread:
// OnAdLoaded (the banner is up), OnAdFailedToLoad, OnAdClosed (the user came back from the
// banner's page). A banner destroyed while loading never appears; after Destroy no event runs.
#include <memory>
#include <string>

#include "platform/ads/SdkEvent.h"
#include "platform/ads/detail/BannerCore.h"
#include "platform/ads/primary/AdError.h"
#include "platform/ads/primary/AdPosition.h"
#include "platform/ads/primary/AdRequest.h"

namespace Platform::Ads::Primary {

class BannerView {
  // First: the events below refer into it.
  std::shared_ptr<Detail::BannerCore> core_;

 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  // Takes the banner off the screen and stops its events; a second call does nothing.
  void Destroy();
  bool IsDestroyed() const { return core_->IsDestroyed(); }

  const std::string& AdUnitId() const { return core_->AdUnitId(); }
  AdSize Size() const { return core_->Size(); }
  AdPosition Position() const { return core_->Position(); }

  SdkEvent<>& OnAdLoaded;
  SdkEvent<LoadAdError>& OnAdFailedToLoad;
  SdkEvent<>& OnAdClosed;
};

}  // namespace Platform::Ads::Primary
