#pragma once
// The primary network's own thread: one long-lived worker that delivers the SDK's events in
// the order they were handed to it, as the real SDK does from its background threads.
// Guarantees: Post is thread-safe and never runs the event inside the call; events run one at a
// time, in order, on the worker; an exception from an event is logged and the next one runs.
// The destructor drops events not yet started and joins the worker.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform::Ads::Detail {

class SdkThread {
 public:
  SdkThread();
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  void Post(std::function<void()> event);
  // Drops events not yet started and joins the worker (from another thread); idempotent.
  void Stop();
  // Blocks until every event posted so far has run, or `timeout` of real time has passed
  // (false). A hand-off wait, not a clock: events are quick.
  bool WaitUntilIdle(std::chrono::milliseconds timeout);
  std::thread::id Id() const { return id_; }
  bool IsCurrent() const { return std::this_thread::get_id() == Id(); }

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
  std::thread::id id_;
};

}  // namespace Platform::Ads::Detail
