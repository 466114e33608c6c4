#include "platform/scene/Check.h"

#include <cstdlib>
#include <mutex>

#include "platform/log/Log.h"

namespace Platform {
namespace {

std::mutex& HandlerMutex() {
  static std::mutex mutex;
  return mutex;
}

CheckFailureHandler& Handler() {
  static CheckFailureHandler handler;
  return handler;
}

}  // namespace

CheckFailureHandler SetCheckFailureHandler(CheckFailureHandler handler) {
  std::lock_guard lock(HandlerMutex());
  auto previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

void FailCheck(std::string_view message) {
  Log::Error(std::string("Check failed: ") + std::string(message));
  CheckFailureHandler handler;
  {
    std::lock_guard lock(HandlerMutex());
    handler = Handler();
  }
  if (handler) {
    handler(message);
    return;
  }
  std::abort();
}

}  // namespace Platform
