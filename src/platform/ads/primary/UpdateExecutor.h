#pragma once
// The primary network's way back to the app's frame update: queue an action from any thread,
// and it runs on the main thread during a coming frame's update.
// Guarantees: ExecuteInUpdate is thread-safe and never runs the action inside the call.
// Queued actions run in order, on the main thread, at the executor step of a frame: the
// network step, just before the ad simulator hands out that frame's SDK events. The step that
// runs an action is the first to begin after the call; actions queued while a step runs wait for
// the next frame. While a full-screen ad covers the app the step does not run: queued actions
// wait until the ad has closed. An exception from an action is logged and the rest still run.
// Actions run only while an ad simulator runs the scene.
#include <functional>

namespace Platform::Ads::Primary {

class UpdateExecutor {
 public:
  static void ExecuteInUpdate(std::function<void()> action);

  // Called by the ad simulator's executor step, main thread: runs the actions queued before
  // this call began.
  static void RunPending();
  static bool HasPending();
  // Drops every queued action (a simulator going away).
  static void Clear();
};

}  // namespace Platform::Ads::Primary
