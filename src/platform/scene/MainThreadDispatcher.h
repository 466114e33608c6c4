#pragma once
// The one way into the main thread from another thread.
// Guarantees: Post is thread-safe and never runs the action inside the call; actions run on
// the main thread, in the order posted, during the dispatcher step at the start of a coming
// frame. An action posted while that step runs waits for the next frame. An exception from
// an action is logged as an error and the remaining actions still run.
#include <functional>

namespace Platform {

class MainThreadDispatcher {
 public:
  static void Post(std::function<void()> action);
  // Main thread: runs the actions posted before this call began.
  static void RunPending();
  static bool HasPending();
  // Called on the posting thread after every Post, so a sleeping frame loop can wake up. Once
  // SetWakeup returns, the wakeup it replaced is neither running nor called again.
  static void SetWakeup(std::function<void()> wakeup);
  // Drops every pending action (a scene going away).
  static void Clear();
};

}  // namespace Platform
