#include "platform/scene/MainThread.h"

#include <atomic>
#include <string>
#include <thread>

#include "platform/scene/Check.h"

namespace Platform::MainThread {
namespace {

std::atomic<std::thread::id>& MainId() {
  static std::atomic<std::thread::id> id{std::this_thread::get_id()};
  return id;
}

}  // namespace

void Adopt() { MainId().store(std::this_thread::get_id()); }

bool IsCurrent() { return MainId().load() == std::this_thread::get_id(); }

void Check(std::string_view what) {
  if (IsCurrent()) return;
  FailCheck(std::string(what) +
            " must run on the main thread; hand the call over with MainThreadDispatcher::Post");
}

}  // namespace Platform::MainThread
