#pragma once
// Makes the one instance of a self-creating component on a scene object of its own name,
// unless a live one exists.
#include <string>

#include "platform/scene/Check.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace LoomwingMods::Core {

template <class T>
void EnsureLazyComponent(Platform::Ref<T>& instance, const std::string& objectName) {
  if (instance) return;
  Platform::Scene* scene = Platform::Scene::Current();
  LW_CHECK(scene != nullptr, objectName + " needs a running scene");
  instance = &scene->CreateObject(objectName).AddComponent<T>();
}

}  // namespace LoomwingMods::Core
