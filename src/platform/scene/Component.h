#pragma once
// A component on a scene object, with the six lifecycle hooks:
//   OnCreate   when the component comes into being (at scene start for the scene's own
//              components, at once for components added later)
//   OnEnable   each time its object becomes active in the hierarchy (after OnCreate)
//   OnStart    once, before its first frame while active
//   OnFrame    every frame while active
//   OnDisable  each time its object stops being active (its frame tasks are stopped first)
//   OnDestroy  when its object is destroyed
// An exception thrown by a hook is logged as an error naming the component and the hook
// ("<object> (<type>).OnStart failed: ..."); the scene goes on.
#include <cstdint>
#include <string>
#include <unordered_set>

#include "platform/scene/FrameTask.h"
#include "platform/scene/Lifetime.h"

namespace Platform {

class Scene;
class SceneObject;

class Component : public Lifetime {
 public:
  Component() = default;
  virtual ~Component();

  SceneObject& Object() const { return *object_; }
  Scene& GetScene() const;
  // Active in the hierarchy and not destroyed.
  bool IsActive() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren() const;

  // Frame tasks owned by this component: stopped when its object is deactivated or destroyed.
  // `onFailure` runs if the task ends by an exception (logged as an error naming this component).
  TaskHandle StartTask(FrameTask task, TaskFailureAction onFailure = {});
  void StopAllTasks();

  // Text form, e.g. in "Registered: " lines: "<object name> (<type>)".
  virtual std::string ToString() const;

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Scene;

  SceneObject* object_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool enabled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  bool startPending_ = false;
  std::int64_t frameSlot_ = -1;
  std::unordered_set<std::uint64_t> tasks_;
};

}  // namespace Platform

#include "platform/scene/SceneObject.h"

namespace Platform {

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren() const {
  return object_->GetComponentInChildren<T>();
}

}  // namespace Platform
