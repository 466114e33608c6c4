#pragma once
// Runs frame tasks for one scene. Sleeping tasks sit in a timer queue ordered by wake time,
// so a frame costs nothing for a task that is not due (no per-frame scan).
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/FrameTask.h"

namespace Platform {

class TaskScheduler : public std::enable_shared_from_this<TaskScheduler> {
 public:
  // Told when a task of an owner starts (true) and when it ends (false), however it ends.
  using OwnerHook = std::function<void(const void* owner, std::uint64_t id, bool started)>;

  // Names an owner in the error line of a failed task.
  using OwnerName = std::function<std::string(const void* owner)>;

  explicit TaskScheduler(OwnerHook ownerHook = {}, OwnerName ownerName = {});
  ~TaskScheduler();

  // Starts `task` for `owner` (any key; components pass themselves) and runs it to its first
  // wait; `onFailure` runs if it ends by an exception.
  TaskHandle Start(const void* owner, FrameTask task, TaskFailureAction onFailure = {});
  void Stop(std::uint64_t id);
  bool IsRunning(std::uint64_t id) const;
  std::size_t TaskCount() const { return tasks_.size(); }

  // Frame steps, called by the scene.
  void BeginFrame(double now, std::uint64_t frame);
  void ResumeDue();
  void ResumeEndOfFrame();
  // Absolute time of the next task that needs a frame; `now` when one waits for a frame.
  std::optional<double> NextWakeTime() const;

  // Called by the awaitables.
  void WaitSeconds(std::uint64_t id, float seconds);
  void WaitNextFrame(std::uint64_t id);
  void WaitEndOfFrame(std::uint64_t id);
  void WaitUntil(std::uint64_t id, std::function<bool()> condition);

 private:
  struct Task {
    FrameTask::Handle handle;
    const void* owner = nullptr;
    std::uint64_t serial = 0;  // which wait is current; stale queue entries carry older ones
    bool running = false;
    bool stopRequested = false;
    std::function<bool()> condition;
    std::shared_ptr<TaskOutcome> outcome;
    TaskFailureAction onFailure;
  };
  struct Timer {
    double due;
    std::uint64_t earliestFrame;
    std::uint64_t order;
    std::uint64_t id;
    std::uint64_t serial;
  };
  struct TimerLater {
    bool operator()(const Timer& a, const Timer& b) const {
      return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
  };
  struct FrameWait {
    std::uint64_t id;
    std::uint64_t serial;
    std::uint64_t frame;  // frame in which the wait began
  };

  void Resume(std::uint64_t id, std::uint64_t serial);
  void Finish(std::uint64_t id);
  void Fail(std::uint64_t id, const std::exception_ptr& error);
  std::uint64_t NextSerial(std::uint64_t id);
  void ResumeFrameWaits(std::vector<FrameWait>& waits, bool onlyFromEarlierFrames);
  void DropStaleTimers() const;

  OwnerHook ownerHook_;
  OwnerName ownerName_;
  std::unordered_map<std::uint64_t, Task> tasks_;
  mutable std::priority_queue<Timer, std::vector<Timer>, TimerLater> timers_;
  std::vector<FrameWait> nextFrame_;
  std::vector<FrameWait> endOfFrame_;
  std::vector<FrameWait> untils_;
  double now_ = 0.0;
  std::uint64_t frame_ = 0;
  std::uint64_t lastId_ = 0;
  std::uint64_t lastOrder_ = 0;
};

}  // namespace Platform
