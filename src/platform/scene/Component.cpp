#include "platform/scene/Component.h"

#include <typeinfo>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeName.h"

namespace Platform {

Component::~Component() = default;

Scene& Component::GetScene() const { return object_->GetScene(); }

bool Component::IsActive() const { return !destroyed_ && object_->ActiveInHierarchy(); }

TaskHandle Component::StartTask(FrameTask task, TaskFailureAction onFailure) {
  if (!IsActive()) {
    Log::Error("Frame task not started: " + ToString() + " is not active");
    return {};
  }
  return GetScene().Tasks().Start(this, std::move(task), std::move(onFailure));
}


void Component::StopAllTasks() {
  if (tasks_.empty()) return;
  std::vector<std::uint64_t> ids(tasks_.begin(), tasks_.end());
  for (auto id : ids) GetScene().Tasks().Stop(id);
}

std::string Component::ToString() const {
  return object_->Name() + " (" + ShortName(typeid(*this)) + ")";
}

}  // namespace Platform
