#pragma once
// Runs code of the app where one failure must not stop the rest (hooks, frame tasks, tween
// callbacks): what it throws is a fault of the program, logged as an error that names what
// failed ("<what> failed: <text>"), and the caller goes on.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The text of a caught exception: its message, or a note that it is of an unknown kind.
std::string ErrorText(const std::exception_ptr& error);
// Logs "<what> failed: <text>" at error level and returns the text.
std::string LogFailure(std::string_view what, const std::exception_ptr& error);

// Runs `action`; returns the error text when it threw (logged), else none.
template <class Action>
std::optional<std::string> RunGuarded(std::string_view what, Action&& action) {
  try {
    action();
    return std::nullopt;
  } catch (...) {
    return LogFailure(what, std::current_exception());
  }
}

}  // namespace Platform
