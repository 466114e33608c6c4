#pragma once
// Frame tasks: C++20 coroutines that run on the main thread in steps between frames.
//
//   FrameTask Blink(Image* image) {
//     while (true) { image->SetAlpha(0); co_await WaitSeconds{0.5f}; image->SetAlpha(1); co_await NextFrame{}; }
//   }
//   component.StartTask(Blink(image));
//
// Guarantees: a started task runs at once up to its first wait. WaitSeconds{s} resumes on
// the first frame whose time is at least the wait's start plus s, and never in the frame that
// started the wait (so a wait of 0 resumes on the next frame). NextFrame resumes in the next
// frame's task step; EndOfFrame after this frame's rendering; WaitUntil{pred} checks pred at
// once and then in every frame's task step. A task belongs to the component that started it
// and is stopped when that component's object is deactivated or destroyed. A task that throws
// ends there: the error is logged with its owner named, its handles read Failed(), and the
// failure action given at its start runs.
// Write tasks as member functions or free functions taking their inputs by value: a
// coroutine lambda's captures do not live in the coroutine frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Platform {

class TaskScheduler;

class FrameTask {
 public:
  struct promise_type {
    TaskScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    std::exception_ptr error;

    FrameTask get_return_object() {
      return FrameTask(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  FrameTask(FrameTask&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  FrameTask& operator=(FrameTask&& other) noexcept;
  FrameTask(const FrameTask&) = delete;
  FrameTask& operator=(const FrameTask&) = delete;
  ~FrameTask();

  // Hands the coroutine to the scheduler.
  Handle Release();

 private:
  explicit FrameTask(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle handle) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle handle) const;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle handle) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(FrameTask::Handle handle);
  void await_resume() const noexcept {}
};

// What became of a started task, shared by the scheduler and every handle of the task.
struct TaskOutcome {
  bool failed = false;
  std::string error;  // the text of what it threw
};

// Told on the main thread, once, when a task ends by an exception (which is also logged): the
// owner's way to finish what the task had promised, e.g. report a failure to its caller.
using TaskFailureAction = std::function<void(const std::string& error)>;

// A handle to a started task; stopping a finished or stopped task does nothing.
class TaskHandle {
 public:
  TaskHandle() = default;
  TaskHandle(std::weak_ptr<TaskScheduler> scheduler, std::uint64_t id, std::shared_ptr<const TaskOutcome> outcome)
      : scheduler_(std::move(scheduler)), id_(id), outcome_(std::move(outcome)) {}

  bool IsRunning() const;
  void Stop();
  std::uint64_t Id() const { return id_; }
  explicit operator bool() const { return IsRunning(); }
  // The task ended by an exception; Error() is its text.
  bool Failed() const { return outcome_ && outcome_->failed; }
  std::string Error() const { return outcome_ ? outcome_->error : std::string(); }

 private:
  std::weak_ptr<TaskScheduler> scheduler_;
  std::uint64_t id_ = 0;
  std::shared_ptr<const TaskOutcome> outcome_;
};

}  // namespace Platform
