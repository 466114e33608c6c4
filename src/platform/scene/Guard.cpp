#include "platform/scene/Guard.h"

#include <stdexcept>

#include "platform/log/Log.h"

namespace Platform {

std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an error that is not a std::exception";
  }
}

std::string LogFailure(std::string_view what, const std::exception_ptr& error) {
  std::string text = ErrorText(error);
  Log::Error(std::string(what) + " failed: " + text);
  return text;
}

}  // namespace Platform
