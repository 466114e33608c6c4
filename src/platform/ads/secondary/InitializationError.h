#pragma once
// Why the secondary network failed to start. ToString gives the network's names.
#include <string_view>

namespace Platform::Ads::Secondary {

enum class InitializationError { InternalError, InvalidArgument, AdBlockerDetected };

inline std::string_view ToString(InitializationError error) {
  switch (error) {
    case InitializationError::InternalError:
      return "INTERNAL_ERROR";
    case InitializationError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case InitializationError::AdBlockerDetected:
      return "AD_BLOCKER_DETECTED";
  }
  return "UNKNOWN";
}

}  // namespace Platform::Ads::Secondary
