#include "platform/scene/TaskScheduler.h"

#include <exception>
#include <string>

#include "platform/scene/Guard.h"
#include "platform/scene/MainThread.h"

namespace Platform {
namespace {

// Waits are given as 32-bit floats and frames step by sums of doubles: a 0.1 s wait at 60
// frames a second is due after six frames even though 6 x (1/60) lands a hair below 0.1f.
constexpr double kDueTolerance = 1e-6;

}  // namespace

TaskScheduler::TaskScheduler(OwnerHook ownerHook, OwnerName ownerName)
    : ownerHook_(std::move(ownerHook)), ownerName_(std::move(ownerName)) {}

TaskScheduler::~TaskScheduler() {
  for (auto& [id, task] : tasks_) {
    if (task.handle) task.handle.destroy();
  }
}

TaskHandle TaskScheduler::Start(const void* owner, FrameTask task, TaskFailureAction onFailure) {
  MainThread::Check("Starting a frame task");
  FrameTask::Handle handle = task.Release();
  if (!handle) return {};
  std::uint64_t id = ++lastId_;
  handle.promise().scheduler = this;
  handle.promise().id = id;
  Task& entry = tasks_[id];
  entry.handle = handle;
  entry.owner = owner;
  entry.outcome = std::make_shared<TaskOutcome>();
  entry.onFailure = std::move(onFailure);
  if (ownerHook_) ownerHook_(owner, id, true);
  TaskHandle result(weak_from_this(), id, entry.outcome);
  Resume(id, entry.serial);
  return result;
}

void TaskScheduler::Stop(std::uint64_t id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  if (it->second.running) {
    // A task stopping itself (or being stopped from code it called): finish once it yields.
    it->second.stopRequested = true;
    return;
  }
  Finish(id);
}

bool TaskScheduler::IsRunning(std::uint64_t id) const {
  auto it = tasks_.find(id);
  return it != tasks_.end() && !it->second.stopRequested;
}

void TaskScheduler::BeginFrame(double now, std::uint64_t frame) {
  now_ = now;
  frame_ = frame;
}

void TaskScheduler::ResumeDue() {
  while (!timers_.empty()) {
    const Timer& top = timers_.top();
    if (top.due > now_ + kDueTolerance) break;
    if (top.earliestFrame > frame_) {
      // Due by time but started in this frame: it must wait for the next frame. Timers behind
      // it may be resumable, so take it out and put it back afterwards.
      std::vector<Timer> deferred;
      while (!timers_.empty() && timers_.top().due <= now_ + kDueTolerance) {
        Timer timer = timers_.top();
        timers_.pop();
        if (timer.earliestFrame > frame_) {
          deferred.push_back(timer);
        } else {
          Resume(timer.id, timer.serial);
        }
      }
      for (auto& timer : deferred) timers_.push(timer);
      break;
    }
    Timer timer = top;
    timers_.pop();
    Resume(timer.id, timer.serial);
  }
  ResumeFrameWaits(nextFrame_, true);
  ResumeFrameWaits(untils_, false);
}

void TaskScheduler::ResumeEndOfFrame() { ResumeFrameWaits(endOfFrame_, false); }

void TaskScheduler::ResumeFrameWaits(std::vector<FrameWait>& waits, bool onlyFromEarlierFrames) {
  if (waits.empty()) return;
  std::vector<FrameWait> batch;
  batch.swap(waits);
  for (auto& wait : batch) {
    auto it = tasks_.find(wait.id);
    if (it == tasks_.end() || it->second.serial != wait.serial) continue;
    bool tooEarly = onlyFromEarlierFrames && wait.frame >= frame_;
    bool conditionUnmet = it->second.condition && !it->second.condition();
    if (tooEarly || conditionUnmet) {
      waits.push_back(wait);
      continue;
    }
    it->second.condition = nullptr;
    Resume(wait.id, wait.serial);
  }
}

std::optional<double> TaskScheduler::NextWakeTime() const {
  if (!nextFrame_.empty() || !endOfFrame_.empty() || !untils_.empty()) return now_;
  DropStaleTimers();
  if (timers_.empty()) return std::nullopt;
  return timers_.top().due;
}

void TaskScheduler::DropStaleTimers() const {
  while (!timers_.empty()) {
    const Timer& top = timers_.top();
    auto it = tasks_.find(top.id);
    if (it != tasks_.end() && it->second.serial == top.serial) return;
    timers_.pop();
  }
}

std::uint64_t TaskScheduler::NextSerial(std::uint64_t id) { return ++tasks_.at(id).serial; }

void TaskScheduler::WaitSeconds(std::uint64_t id, float seconds) {
  std::uint64_t serial = NextSerial(id);
  double due = now_ + static_cast<double>(seconds);
  timers_.push(Timer{due, frame_ + 1, ++lastOrder_, id, serial});
}

void TaskScheduler::WaitNextFrame(std::uint64_t id) {
  nextFrame_.push_back(FrameWait{id, NextSerial(id), frame_});
}

void TaskScheduler::WaitEndOfFrame(std::uint64_t id) {
  endOfFrame_.push_back(FrameWait{id, NextSerial(id), frame_});
}

void TaskScheduler::WaitUntil(std::uint64_t id, std::function<bool()> condition) {
  std::uint64_t serial = NextSerial(id);
  tasks_.at(id).condition = std::move(condition);
  untils_.push_back(FrameWait{id, serial, frame_});
}

void TaskScheduler::Resume(std::uint64_t id, std::uint64_t serial) {
  auto it = tasks_.find(id);
  if (it == tasks_.end() || it->second.serial != serial) return;
  Task& task = it->second;  // element references survive rehashing
  if (task.stopRequested) {
    Finish(id);
    return;
  }
  task.running = true;
  task.handle.resume();
  task.running = false;
  if (auto error = task.handle.promise().error) {
    Fail(id, error);
    return;
  }
  if (task.handle.done() || task.stopRequested) Finish(id);
}

// The task ends first, so the owner's failure action finds it over (and may start another).
void TaskScheduler::Fail(std::uint64_t id, const std::exception_ptr& error) {
  Task& task = tasks_.at(id);
  std::string owner = ownerName_ && task.owner ? ownerName_(task.owner) : std::string("no owner");
  task.outcome->failed = true;
  task.outcome->error = LogFailure("Frame task of " + owner, error);
  TaskFailureAction onFailure = std::move(task.onFailure);
  std::string text = task.outcome->error;
  Finish(id);
  if (onFailure) RunGuarded("The failure action of a frame task of " + owner, [&] { onFailure(text); });
}

void TaskScheduler::Finish(std::uint64_t id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  FrameTask::Handle handle = it->second.handle;
  const void* owner = it->second.owner;
  tasks_.erase(it);
  if (ownerHook_) ownerHook_(owner, id, false);
  // Destroying the frame runs the task's local destructors; they may stop other tasks.
  handle.destroy();
}

}  // namespace Platform
