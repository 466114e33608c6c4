#pragma once
// Why a secondary-network placement failed to load. ToString gives the network's names, which
// the app puts into its analytics event and warning.
#include <string_view>

namespace Platform::Ads::Secondary {

enum class LoadError { Unknown, NoFill, InternalError, InitializeFailed, InvalidArgument, Timeout };

inline std::string_view ToString(LoadError error) {
  switch (error) {
    case LoadError::Unknown:
      return "UNKNOWN";
    case LoadError::NoFill:
      return "NO_FILL";
    case LoadError::InternalError:
      return "INTERNAL_ERROR";
    case LoadError::InitializeFailed:
      return "INITIALIZE_FAILED";
    case LoadError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case LoadError::Timeout:
      return "TIMEOUT";
  }
  return "UNKNOWN";
}

}  // namespace Platform::Ads::Secondary
