#pragma once
// The secondary network: start it, load placements, show them, hand over metadata.
// Main thread only, as the real SDK wants. Every answer (listener calls) arrives on a coming
// frame of the main thread, through the main-thread dispatcher, never inside the call.
// Listeners must outlive the answers they are waiting for.
#include <string>

#include "platform/ads/secondary/IInitializationListener.h"
#include "platform/ads/secondary/ILoadListener.h"
#include "platform/ads/secondary/IShowListener.h"
#include "platform/ads/secondary/MetaData.h"

namespace Platform::Ads::Secondary {

class Advertisement {
 public:
  // Once per run; later calls are ignored with a warning.
  static void Initialize(const std::string& gameId, bool testMode, IInitializationListener* listener);
  static bool IsInitialized();
  // Before initialization has completed: OnAdsFailedToLoad with INITIALIZE_FAILED.
  static void Load(const std::string& placementId, ILoadListener* listener);
  // A loaded placement shows once; load it again for the next show. Not loaded: OnShowFailure
  // with NOT_READY.
  static void Show(const std::string& placementId, IShowListener* listener);
  // Accepted at any time, also before initialization.
  static void SetMetaData(const MetaData& metaData);
};

}  // namespace Platform::Ads::Secondary
