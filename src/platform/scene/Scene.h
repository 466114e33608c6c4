#pragma once
// The one scene: owns every scene object, runs the lifecycle hooks and the frame loop.
//
// Start-up order (Start):
//   1. creation hooks of every component, each followed by its enable hook when its object
//      is active;
//   2. the run-once start-up hooks (AddStartupHook), in the order added;
//   3. start hooks run at the beginning of each component's first frame while active.
//
// One frame (RunFrame), always in this order:
//   1. main-thread dispatcher: actions posted from any thread
//      start hooks           of components activated since the last start step, so input
//                            never reaches a component that has not started
//   2. input stages          (pointer, wheel, back key)
//   3. network stages        (transfers advanced, finished requests noted)
//   4. start hooks           of components that are active and have not started
//   5. frame hooks           of started, active components
//   6. frame tasks           due waits, next-frame waits, wait-until conditions
//   7. tween stages          sequences advanced with the scene's clock
//   8. render stages         redraw when something changed
//   9. end-of-frame tasks
//  10. deferred destruction  (Destroy), then freeing of destroyed objects
// Main thread only: the scene adopts the thread that makes it as the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/FrameStage.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneService.h"
#include "platform/scene/TaskScheduler.h"

namespace Platform {

class Scene {
 public:
  explicit Scene(IClock& clock);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene being run (the last one made that still exists), or none.
  static Scene* Current();

  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  void AddStartupHook(std::function<void()> hook);
  void Start();
  bool IsStarted() const { return started_; }
  void RunFrame();

  // Frame time: clock time at the start of the current frame, and the time since the last.
  double Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }
  std::uint64_t FrameCount() const { return frame_; }
  IClock& Clock() const { return clock_; }
  TaskScheduler& Tasks() { return *tasks_; }

  // When the next frame is needed (absolute clock time; `Time()` or earlier means now), or
  // none when only input can change anything.
  std::optional<double> NextWakeTime() const;

  void AddStage(FramePhase phase, IFrameStage& stage);
  void RemoveStage(IFrameStage& stage);

  // This scene's service of type T (derived from SceneService, made from `Scene&`), made on
  // first use. Main thread only.
  template <class T>
  T& Service();
  // The service if it has been made, else none.
  template <class T>
  T* FindService() const;

  std::size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(std::size_t index) const { return roots_[index].get(); }
  // First object with this name anywhere in the scene, or none.
  SceneObject* FindObject(std::string_view name) const;
  template <class T>
  T* FindComponent() const;
  template <class T>
  std::vector<T*> FindComponents() const;

 private:
  friend class SceneObject;
  friend class Component;

  // Called by objects and components.
  void OnComponentAttached(Component& component);
  void OnObjectActivated(SceneObject& object);
  void OnObjectDeactivated(SceneObject& object);
  void OnObjectDestroyed(SceneObject& object);
  void ScheduleDestroy(SceneObject& object);
  void Bury(std::unique_ptr<SceneObject> object);
  void TakeRoot(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& object);

  void CreateComponent(Component& component);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void RunStarts();
  void RunFrameHooks();
  void RunStages(FramePhase phase);
  void RunDeferredDestruction();
  void CompactFrameList();

  IClock& clock_;
  std::shared_ptr<TaskScheduler> tasks_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<Component*> frameList_;
  std::vector<Component*> startQueue_;
  std::vector<std::pair<FramePhase, IFrameStage*>> stages_;
  std::vector<std::function<void()>> startupHooks_;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneService>>> services_;
  bool started_ = false;
  bool frameListHasHoles_ = false;
  double time_ = 0.0;
  double lastFrameClock_ = 0.0;
  float deltaTime_ = 0.0f;
  std::uint64_t frame_ = 0;
};

template <class T>
T& Scene::Service() {
  if (T* existing = FindService<T>()) return *existing;
  auto made = std::make_unique<T>(*this);
  T& ref = *made;
  services_.emplace_back(std::type_index(typeid(T)), std::move(made));
  return ref;
}

template <class T>
T* Scene::FindService() const {
  for (auto& [type, service] : services_) {
    if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
  }
  return nullptr;
}

template <class T>
T* Scene::FindComponent() const {
  for (auto& root : roots_) {
    if (auto* found = root->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents() const {
  std::vector<T*> found;
  for (auto& root : roots_) {
    auto more = root->GetComponentsInChildren<T>();
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace Platform
