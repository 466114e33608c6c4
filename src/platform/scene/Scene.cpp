#include "platform/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/scene/Check.h"
#include "platform/scene/Guard.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace Platform {
namespace {

Scene* currentScene = nullptr;

template <class Hook>
void RunHook(Component& component, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (...) {
    // Named only on failure: building the name costs more than the hook call.
    LogFailure(component.ToString() + "." + hookName, std::current_exception());
  }
}

}  // namespace

Scene::Scene(IClock& clock) : clock_(clock) {
  MainThread::Adopt();
  tasks_ = std::make_shared<TaskScheduler>(
      [](const void* owner, std::uint64_t id, bool started) {
        if (!owner) return;
        auto* component = static_cast<Component*>(const_cast<void*>(owner));
        if (started) {
          component->tasks_.insert(id);
        } else {
          component->tasks_.erase(id);
        }
      },
      [](const void* owner) { return static_cast<const Component*>(owner)->ToString(); });
  time_ = lastFrameClock_ = clock_.Now();
  tasks_->BeginFrame(time_, frame_);
  currentScene = this;
}

Scene::~Scene() {
  while (!roots_.empty()) roots_.back()->DestroyImmediate();
  graveyard_.clear();
  while (!services_.empty()) services_.pop_back();
  MainThreadDispatcher::Clear();
  if (currentScene == this) currentScene = nullptr;
}

Scene* Scene::Current() { return currentScene; }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  MainThread::Check("Scene::CreateObject");
  LW_CHECK(!parent || !parent->IsDestroyed(), "CreateObject under a destroyed parent");
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  if (parent) {
    object->parent_ = parent;
    object->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  return ref;
}

void Scene::AddStartupHook(std::function<void()> hook) { startupHooks_.push_back(std::move(hook)); }

void Scene::Start() {
  MainThread::Check("Scene::Start");
  if (started_) return;
  started_ = true;
  std::vector<Ref<Component>> all;
  for (auto& root : roots_) {
    for (auto* component : root->GetComponentsInChildren<Component>()) all.emplace_back(component);
  }
  for (auto& ref : all) {
    Component* component = ref.Get();
    if (!component || component->created_) continue;
    CreateComponent(*component);
    if (component->object_->ActiveInHierarchy()) EnableComponent(*component);
  }
  for (auto& hook : startupHooks_) RunGuarded("Start-up hook", hook);
  RunDeferredDestruction();
}

void Scene::RunFrame() {
  MainThread::Check("Scene::RunFrame");
  if (!started_) Start();
  ++frame_;
  double now = clock_.Now();
  deltaTime_ = static_cast<float>(now - lastFrameClock_);
  lastFrameClock_ = now;
  time_ = now;
  tasks_->BeginFrame(now, frame_);

  MainThreadDispatcher::RunPending();
  RunStarts();
  RunStages(FramePhase::Input);
  RunStages(FramePhase::Network);
  RunStarts();
  RunFrameHooks();
  tasks_->ResumeDue();
  RunStages(FramePhase::Tweens);
  RunStages(FramePhase::Render);
  tasks_->ResumeEndOfFrame();
  RunDeferredDestruction();
  CompactFrameList();
}

std::optional<double> Scene::NextWakeTime() const {
  std::optional<double> wake = tasks_->NextWakeTime();
  auto consider = [&](std::optional<double> t) {
    if (t && (!wake || *t < *wake)) wake = t;
  };
  bool startDue = std::any_of(startQueue_.begin(), startQueue_.end(),
                              [](Component* c) { return c->enabled_ && !c->destroyed_; });
  if (startDue || !destroyQueue_.empty() || MainThreadDispatcher::HasPending()) consider(time_);
  double now = clock_.Now();
  for (auto& [phase, stage] : stages_) consider(stage->NextWakeTime(now));
  return wake;
}

void Scene::AddStage(FramePhase phase, IFrameStage& stage) { stages_.emplace_back(phase, &stage); }

void Scene::RemoveStage(IFrameStage& stage) {
  stages_.erase(std::remove_if(stages_.begin(), stages_.end(), [&](auto& entry) { return entry.second == &stage; }),
                stages_.end());
}

SceneObject* Scene::FindObject(std::string_view name) const {
  for (auto& root : roots_) {
    if (auto* found = root->FindInTree(name)) return found;
  }
  return nullptr;
}

void Scene::OnComponentAttached(Component& component) {
  if (!started_) return;
  CreateComponent(component);
  if (component.object_->ActiveInHierarchy()) EnableComponent(component);
}

void Scene::OnObjectActivated(SceneObject& object) {
  if (!started_) return;
  for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
    EnableComponent(*object.components_[i]);
  }
}

void Scene::OnObjectDeactivated(SceneObject& object) {
  if (!started_) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) DisableComponent(*object.components_[i]);
}

void Scene::OnObjectDestroyed(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    DisableComponent(component);
    component.destroyed_ = true;
    component.StopAllTasks();
    if (component.created_) RunHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    if (component.startPending_) {
      startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), &component), startQueue_.end());
      component.startPending_ = false;
    }
    component.EndLife();
  }
}

void Scene::ScheduleDestroy(SceneObject& object) { destroyQueue_.push_back(&object); }

void Scene::Bury(std::unique_ptr<SceneObject> object) { graveyard_.push_back(std::move(object)); }

void Scene::TakeRoot(std::unique_ptr<SceneObject> object) { roots_.push_back(std::move(object)); }

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& root) { return root.get() == &object; });
  LW_CHECK(it != roots_.end(), "scene object is neither a root nor a child");
  std::unique_ptr<SceneObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::CreateComponent(Component& component) {
  if (component.created_) return;
  component.created_ = true;
  RunHook(component, "OnCreate", [&] { component.OnCreate(); });
}

void Scene::EnableComponent(Component& component) {
  if (!component.created_ || component.enabled_ || component.destroyed_) return;
  component.enabled_ = true;
  RunHook(component, "OnEnable", [&] { component.OnEnable(); });
  if (!component.started_) {
    if (!component.startPending_) {
      component.startPending_ = true;
      startQueue_.push_back(&component);
    }
  } else if (component.enabled_ && component.frameSlot_ < 0) {
    component.frameSlot_ = static_cast<std::int64_t>(frameList_.size());
    frameList_.push_back(&component);
  }
}

void Scene::DisableComponent(Component& component) {
  if (!component.enabled_) return;
  component.enabled_ = false;
  component.StopAllTasks();
  if (component.frameSlot_ >= 0) {
    frameList_[static_cast<std::size_t>(component.frameSlot_)] = nullptr;
    component.frameSlot_ = -1;
    frameListHasHoles_ = true;
  }
  RunHook(component, "OnDisable", [&] { component.OnDisable(); });
}

void Scene::RunStarts() {
  if (startQueue_.empty()) return;
  std::vector<Component*> batch;
  batch.swap(startQueue_);
  for (Component* component : batch) {
    component->startPending_ = false;
    if (component->destroyed_ || component->started_) continue;
    if (!component->enabled_) continue;  // queued again when it is next enabled
    if (component->object_->IsDestroyPending()) continue;
    component->started_ = true;
    RunHook(*component, "OnStart", [&] { component->OnStart(); });
    if (component->enabled_ && !component->destroyed_ && component->frameSlot_ < 0) {
      component->frameSlot_ = static_cast<std::int64_t>(frameList_.size());
      frameList_.push_back(component);
    }
  }
}

void Scene::RunFrameHooks() {
  std::size_t count = frameList_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = frameList_[i];
    if (!component || !component->enabled_ || component->object_->IsDestroyPending()) continue;
    RunHook(*component, "OnFrame", [&] { component->OnFrame(); });
  }
}

void Scene::RunStages(FramePhase phase) {
  for (std::size_t i = 0; i < stages_.size(); ++i) {
    if (stages_[i].first != phase) continue;
    RunGuarded("Frame stage", [&] { stages_[i].second->RunStage(*this); });
  }
}

void Scene::RunDeferredDestruction() {
  while (!destroyQueue_.empty()) {
    std::vector<SceneObject*> batch;
    batch.swap(destroyQueue_);
    for (SceneObject* object : batch) {
      if (!object->IsDestroyed()) object->DestroyImmediate();
    }
  }
  graveyard_.clear();
}

void Scene::CompactFrameList() {
  if (!frameListHasHoles_) return;
  frameListHasHoles_ = false;
  std::size_t out = 0;
  for (std::size_t i = 0; i < frameList_.size(); ++i) {
    Component* component = frameList_[i];
    if (!component) continue;
    component->frameSlot_ = static_cast<std::int64_t>(out);
    frameList_[out++] = component;
  }
  frameList_.resize(out);
}

}  // namespace Platform
