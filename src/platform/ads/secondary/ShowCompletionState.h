#pragma once
// How a secondary-network show ended, in the network's order.
#include <string_view>

namespace Platform::Ads::Secondary {

enum class ShowCompletionState { Skipped, Completed, Unknown };

inline std::string_view ToString(ShowCompletionState state) {
  switch (state) {
    case ShowCompletionState::Skipped:
      return "SKIPPED";
    case ShowCompletionState::Completed:
      return "COMPLETED";
    case ShowCompletionState::Unknown:
      break;
  }
  return "UNKNOWN";
}

}  // namespace Platform::Ads::Secondary
