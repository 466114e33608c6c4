#pragma once
// Why a primary-network load or show failed. ToString gives the network's names.
#include <string_view>

namespace Platform::Ads::Primary {

enum class ErrorCode {
  NoFill,            // no ad for this request: normal, try again later
  NotInitialized,    // MobileAds::Initialize has not completed yet
  InvalidRequest,    // e.g. an empty ad unit id, or a loader built for no ad format
  InternalError,     // the network failed
  AdNotReady,        // shown before it loaded
  AdReused,          // shown a second time: a full-screen ad is single use
  AdAlreadyShowing,  // another full-screen ad covers the app
};

inline std::string_view ToString(ErrorCode code) {
  switch (code) {
    case ErrorCode::NoFill:
      return "NO_FILL";
    case ErrorCode::NotInitialized:
      return "NOT_INITIALIZED";
    case ErrorCode::InvalidRequest:
      return "INVALID_REQUEST";
    case ErrorCode::InternalError:
      return "INTERNAL_ERROR";
    case ErrorCode::AdNotReady:
      return "AD_NOT_READY";
    case ErrorCode::AdReused:
      return "AD_REUSED";
    case ErrorCode::AdAlreadyShowing:
      return "AD_ALREADY_SHOWING";
  }
  return "UNKNOWN";
}

}  // namespace Platform::Ads::Primary
