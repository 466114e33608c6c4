/*
 * Keeps a banner's size and position, both fixed at construction, beside the load tickets and
 * delivery lock of its base, and adds two events without arguments.
 */
#pragma once
// The shared state behind a primary BannerView.
#include "platform/ads/detail/AdObjectCore.h"
#include "platform/ads/primary/AdPosition.h"

namespace Platform::Ads::Detail {

class BannerCore final : public AdObjectCore {
 public:
  BannerCore(std::string adUnitId, AdSize size, Primary::AdPosition position)
      : AdObjectCore(std::move(adUnitId)), size_(size), position_(position) {}

  AdSize Size() const { return size_; }
  Primary::AdPosition Position() const { return position_; }

  SdkEvent<> loaded;
  SdkEvent<> closed;

 private:
  const AdSize size_;
  const Primary::AdPosition position_;
};

}  // namespace Platform::Ads::Detail
