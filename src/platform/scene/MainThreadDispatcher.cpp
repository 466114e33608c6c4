#include "platform/scene/MainThreadDispatcher.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/MainThread.h"

namespace Platform {
namespace {

struct DispatcherState {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
  // Held while the wakeup is called and while it is replaced, so that a replaced wakeup is never
  // still running on another thread (the window it wakes may be closing).
  std::mutex wakeupMutex;
  std::function<void()> wakeup;
};

// Never destroyed: a worker may still post (a Java VM start finishing, say) while the process
// exits and destroys its statics; its action then waits in a queue nobody runs.
DispatcherState& State() {
  static auto* state = new DispatcherState;
  return *state;
}

}  // namespace

void MainThreadDispatcher::Post(std::function<void()> action) {
  if (!action) return;
  {
    std::lock_guard lock(State().mutex);
    State().pending.push_back(std::move(action));
  }
  std::lock_guard wakeupLock(State().wakeupMutex);
  if (State().wakeup) State().wakeup();
}

void MainThreadDispatcher::RunPending() {
  MainThread::Check("MainThreadDispatcher::RunPending");
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(State().mutex);
    batch.swap(State().pending);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error(std::string("Main-thread action failed: ") + error.what());
    } catch (...) {
      Log::Error("Main-thread action failed with an unknown error");
    }
  }
}

bool MainThreadDispatcher::HasPending() {
  std::lock_guard lock(State().mutex);
  return !State().pending.empty();
}

void MainThreadDispatcher::SetWakeup(std::function<void()> wakeup) {
  std::lock_guard lock(State().wakeupMutex);
  State().wakeup = std::move(wakeup);
}

void MainThreadDispatcher::Clear() {
  std::lock_guard lock(State().mutex);
  State().pending.clear();
}

}  // namespace Platform
