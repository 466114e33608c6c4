#include "platform/ads/primary/UpdateExecutor.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/detail/AdEngine.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThread.h"

namespace Platform::Ads::Primary {
namespace {

struct ExecutorQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
};

ExecutorQueue& Queue() {
  static ExecutorQueue queue;
  return queue;
}

}  // namespace

void UpdateExecutor::ExecuteInUpdate(std::function<void()> action) {
  if (!action) return;
  {
    std::lock_guard lock(Queue().mutex);
    Queue().pending.push_back(std::move(action));
  }
  Detail::AdEngine::WakeFrameLoop();
}

void UpdateExecutor::RunPending() {
  MainThread::Check("UpdateExecutor::RunPending");
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(Queue().mutex);
    batch.swap(Queue().pending);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error(std::string("Update executor action failed: ") + error.what());
    } catch (...) {
      Log::Error("Update executor action failed with an unknown error");
    }
  }
}

bool UpdateExecutor::HasPending() {
  std::lock_guard lock(Queue().mutex);
  return !Queue().pending.empty();
}

void UpdateExecutor::Clear() {
  std::vector<std::function<void()>> dropped;
  std::lock_guard lock(Queue().mutex);
  dropped.swap(Queue().pending);
}

}  // namespace Platform::Ads::Primary
