#pragma once
// What the primary network reports when its initialization has completed.
#include <string>

namespace Platform::Ads::Primary {

struct InitializationStatus {
  bool ready = true;
  std::string description;
};

}  // namespace Platform::Ads::Primary
