#pragma once
// Checks for programmer mistakes. They stay on in every build of ours (LW_CHECKS):
// a failed check logs a clear error and calls the failure handler (abort by default).
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

using CheckFailureHandler = std::function<void(std::string_view message)>;

// Replaces what a failed check does; returns the previous handler. Tests install a recorder.
CheckFailureHandler SetCheckFailureHandler(CheckFailureHandler handler);
void FailCheck(std::string_view message);

}  // namespace Platform

#define LW_CHECK(condition, message)                 \
  do {                                               \
    if (!(condition)) ::Platform::FailCheck(message); \
  } while (false)
