#pragma once
// Why a secondary-network show failed. ToString gives the network's names.
#include <string_view>

namespace Platform::Ads::Secondary {

enum class ShowError {
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  InternalError,
  Timeout,
};

inline std::string_view ToString(ShowError error) {
  switch (error) {
    case ShowError::NotInitialized:
      return "NOT_INITIALIZED";
    case ShowError::NotReady:
      return "NOT_READY";
    case ShowError::VideoPlayerError:
      return "VIDEO_PLAYER_ERROR";
    case ShowError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case ShowError::NoConnection:
      return "NO_CONNECTION";
    case ShowError::AlreadyShowing:
      return "ALREADY_SHOWING";
    case ShowError::InternalError:
      return "INTERNAL_ERROR";
    case ShowError::Timeout:
      return "TIMEOUT";
  }
  return "UNKNOWN";
}

}  // namespace Platform::Ads::Secondary
