#pragma once
// The primary network as a whole: start it before loading any ad.
#include <functional>

#include "platform/ads/primary/InitializationStatus.h"

namespace Platform::Ads::Primary {

class MobileAds {
 public:
  // Starts the network (any thread). `onComplete` runs once, on the SDK thread, when it is
  // ready; loads before then fail with NOT_INITIALIZED. Calling again adds a callback: it runs
  // with the same completion, or soon when the network is ready already.
  static void Initialize(std::function<void(InitializationStatus)> onComplete);
  static bool IsInitialized();
};

}  // namespace Platform::Ads::Primary
