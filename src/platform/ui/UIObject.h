#pragma once
// Makes a UI object: a scene object with its RectTransform (every UI object has exactly one).
#include <string>

namespace Platform {
class Scene;
class SceneObject;
}  // namespace Platform

namespace Platform::UI {

class RectTransform;

RectTransform& CreateUIObject(Scene& scene, std::string name, SceneObject* parent = nullptr);

}  // namespace Platform::UI
