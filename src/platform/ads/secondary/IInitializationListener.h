#pragma once
// Told how the secondary network's start-up ended, on a coming frame of the main thread.
#include <string>

#include "platform/ads/secondary/InitializationError.h"

namespace Platform::Ads::Secondary {

class IInitializationListener {
 public:
  virtual ~IInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

}  // namespace Platform::Ads::Secondary
