#pragma once
// Told how a placement's load ended, on a coming frame of the main thread.
#include <string>

#include "platform/ads/secondary/LoadError.h"

namespace Platform::Ads::Secondary {

class ILoadListener {
 public:
  virtual ~ILoadListener() = default;
  virtual void OnAdsAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdsFailedToLoad(const std::string& placementId, LoadError error, const std::string& message) = 0;
};

}  // namespace Platform::Ads::Secondary
