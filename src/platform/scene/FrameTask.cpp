#include "platform/scene/FrameTask.h"

#include "platform/scene/TaskScheduler.h"

namespace Platform {

FrameTask& FrameTask::operator=(FrameTask&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

FrameTask::~FrameTask() {
  if (handle_) handle_.destroy();
}

FrameTask::Handle FrameTask::Release() {
  Handle handle = handle_;
  handle_ = {};
  return handle;
}

void WaitSeconds::await_suspend(FrameTask::Handle handle) const {
  handle.promise().scheduler->WaitSeconds(handle.promise().id, seconds);
}

void NextFrame::await_suspend(FrameTask::Handle handle) const {
  handle.promise().scheduler->WaitNextFrame(handle.promise().id);
}

void EndOfFrame::await_suspend(FrameTask::Handle handle) const {
  handle.promise().scheduler->WaitEndOfFrame(handle.promise().id);
}

void WaitUntil::await_suspend(FrameTask::Handle handle) {
  handle.promise().scheduler->WaitUntil(handle.promise().id, std::move(condition));
}

bool TaskHandle::IsRunning() const {
  auto scheduler = scheduler_.lock();
  return scheduler && scheduler->IsRunning(id_);
}

void TaskHandle::Stop() {
  if (auto scheduler = scheduler_.lock()) scheduler->Stop(id_);
}

}  // namespace Platform
