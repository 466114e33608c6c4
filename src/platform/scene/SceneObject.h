#pragma once
// A named object of the scene: an active flag, a parent and children, and components.
// Objects are owned by the scene (roots) or by their parent. Destroying an object ends it
// and its children at once (hooks run, every Ref reads none); the memory is freed at a safe
// point after the frame, so destroying an object from one of its own hooks is fine.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Lifetime.h"

namespace Platform {

class Component;
class Scene;

class SceneObject : public Lifetime {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();

  const std::string& Name() const { return name_; }
  Scene& GetScene() const { return *scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  // Moves this object under `parent` (none: a root), as its last child.
  void SetParent(SceneObject* parent);
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(std::size_t index) const { return children_[index].get(); }
  std::vector<SceneObject*> Children() const;
  // First direct child with this name, or none.
  SceneObject* FindChild(std::string_view name) const;
  // First object with this name in this object's tree (itself included), or none.
  SceneObject* FindInTree(std::string_view name);

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth-first, active or not.
  template <class T>
  T* GetComponentInChildren() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren() const;
  template <class T>
  T* GetComponentInParent() const;

  // "Survive scene loads": the app loads one scene, so this is a mark that later scene
  // changes would honour.
  void MarkSurvivesSceneLoads() { survivesSceneLoads_ = true; }
  bool SurvivesSceneLoads() const { return survivesSceneLoads_; }

  // At the end of the current frame.
  void Destroy();
  // Now: hooks run and every Ref reads none before this returns.
  void DestroyImmediate();
  bool IsDestroyed() const { return destroyed_; }
  bool IsDestroyPending() const { return destroyPending_; }

 private:
  friend class Scene;
  friend class Component;

  Component& Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  void EndTree();
  std::unique_ptr<SceneObject> Detach();

  Scene* scene_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool survivesSceneLoads_ = false;
  bool destroyed_ = false;
  bool destroyPending_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  Attach(std::move(component));
  return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
T* SceneObject::GetComponentInChildren() const {
  if (auto* own = GetComponent<T>()) return own;
  for (auto& child : children_) {
    if (auto* found = child->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren() const {
  std::vector<T*> found = GetComponents<T>();
  for (auto& child : children_) {
    auto more = child->GetComponentsInChildren<T>();
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* object = this; object; object = object->parent_) {
    if (auto* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace Platform
