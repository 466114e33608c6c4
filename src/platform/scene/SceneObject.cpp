#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Check.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace Platform {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (destroyed_) return;
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Hooks run during a walk of the tree (here and in EndTree) may move, add or destroy children.
// A walk goes over the children as they were when it began and skips those that have left
// meanwhile: a moved child took its new parent's state as it moved, and a destroyed one is
// buried until the end of the frame, so its pointer stays valid. A child added meanwhile took
// this object's state when it was made. So no sibling is skipped however the children change.
void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
  bool active = parentActive && activeSelf_ && !destroyed_;
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  if (active) {
    scene_->OnObjectActivated(*this);
  } else {
    scene_->OnObjectDeactivated(*this);
  }
  // Hooks above may have changed this object again; children follow its state as it is now.
  for (SceneObject* child : Children()) {
    if (child->parent_ == this) child->UpdateActiveInHierarchy(activeInHierarchy_);
  }
}

void SceneObject::SetParent(SceneObject* parent) {
  LW_CHECK(!destroyed_, "SetParent on a destroyed scene object");
  for (SceneObject* up = parent; up; up = up->parent_) {
    LW_CHECK(up != this, "SetParent would make a scene object its own ancestor");
  }
  if (parent == parent_) return;
  std::unique_ptr<SceneObject> self = Detach();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    scene_->TakeRoot(std::move(self));
  }
  UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> result;
  result.reserve(children_.size());
  for (auto& child : children_) result.push_back(child.get());
  return result;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

SceneObject* SceneObject::FindInTree(std::string_view name) {
  if (name_ == name) return this;
  for (auto& child : children_) {
    if (auto* found = child->FindInTree(name)) return found;
  }
  return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  LW_CHECK(!destroyed_, "AddComponent on a destroyed scene object");
  component->object_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  scene_->OnComponentAttached(ref);
  return ref;
}

void SceneObject::Destroy() {
  if (destroyed_ || destroyPending_) return;
  destroyPending_ = true;
  scene_->ScheduleDestroy(*this);
}

void SceneObject::DestroyImmediate() {
  if (destroyed_) return;
  UpdateActiveInHierarchy(false);
  EndTree();
  scene_->Bury(Detach());
}

void SceneObject::EndTree() {
  destroyed_ = true;
  activeInHierarchy_ = false;
  for (SceneObject* child : Children()) {
    if (child->parent_ == this) child->EndTree();
  }
  scene_->OnObjectDestroyed(*this);
  EndLife();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  if (!parent_) return scene_->ReleaseRoot(*this);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& child) { return child.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

}  // namespace Platform
