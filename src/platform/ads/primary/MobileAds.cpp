/*
 * Passes start-up on to the running engine's primary network.
 */
#include "platform/ads/primary/MobileAds.h"

#include "platform/ads/detail/AdEngine.h"
#include "platform/ads/detail/PrimaryNetwork.h"

namespace Platform::Ads::Primary {

void MobileAds::Initialize(std::function<void(InitializationStatus)> onComplete) {
  if (auto engine = Detail::AdEngine::CurrentFor("MobileAds::Initialize")) {
    engine->Primary().Initialize(std::move(onComplete));
  }
}

bool MobileAds::IsInitialized() {
  auto engine = Detail::AdEngine::Current();
  // With no engine this is false, so asking before the simulator runs is harmless and simply means
  // not ready.
  return engine && engine->Primary().IsInitialized();
}

}  // namespace Platform::Ads::Primary
