#include "platform/ui/UIObject.h"

#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

RectTransform& CreateUIObject(Scene& scene, std::string name, SceneObject* parent) {
  SceneObject& object = scene.CreateObject(std::move(name), parent);
  return object.AddComponent<RectTransform>();
}

}  // namespace Platform::UI
