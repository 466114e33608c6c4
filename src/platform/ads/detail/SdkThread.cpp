/*
 * Runs posted events on one worker that sleeps until there is an event or a stop. The queue and
 * both flags are shared under the mutex, which is released while an event runs, so events may post
 * further ones.
 */
#include "platform/ads/detail/SdkThread.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"

namespace Platform::Ads::Detail {

// The worker is declared after the mutex, queue and flags, because Run uses them at once.
SdkThread::SdkThread() : worker_([this] { Run(); }), id_(worker_.get_id()) {}

SdkThread::~SdkThread() { Stop(); }

void SdkThread::Stop() {
  // Destroyed after the lock is released, since captured state may call back in.
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  wake_.notify_all();
  // Called from an event, this skips the join, as a thread cannot join itself; the loop ends after
  // that event.
  if (worker_.joinable() && !IsCurrent()) worker_.join();
}

void SdkThread::Post(std::function<void()> event) {
  if (!event) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(event));
  }
  wake_.notify_one();
}

bool SdkThread::WaitUntilIdle(std::chrono::milliseconds timeout) {
  if (IsCurrent()) return false;  // the worker waiting for itself would never wake
  std::unique_lock lock(mutex_);
  // The queue is already empty while the last event runs, hence the busy flag.
  return idle_.wait_for(lock, timeout, [this] { return queue_.empty() && !busy_; });
}

void SdkThread::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    auto event = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    try {
      event();
    } catch (const std::exception& error) {
      Log::Error(std::string("Primary ad network: an event handler failed: ") + error.what());
    } catch (...) {
      Log::Error("Primary ad network: an event handler failed with an unknown error");
    }
    event = nullptr;  // captured state goes on this thread, before idle is announced
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

}  // namespace Platform::Ads::Detail
