/*
 * Walks the scene from a root object down to the one a slash-separated path names, one name per
 * pass, and lets callers ask whether it is active or tap it. Active and Tap both rest on Find, so
 * a path that leads nowhere counts as not being on screen.
 */
#include "main/ScreenPath.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Toggle.h"

namespace LoomwingMods::App {

Platform::SceneObject* ScreenPath::Find(Platform::Scene& scene, const std::string& path) {
  Platform::SceneObject* object = nullptr;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (object) {
      object = object->FindInTree(part);
    } else {
      // Screens first: their names are the roots of every path.
      auto* screens = scene.FindObject("SafeArea");
      object = screens ? screens->FindChild(part) : nullptr;
      if (!object) object = scene.FindObject(part);
    }
    // For "Install/Manual" the first pass reads "Install" up to the slash at 7, and the second
    // starts at 8, finds no slash and ends here. A missing name ends the walk early with null.
    if (!object || slash == std::string::npos) break;
    start = slash + 1;
  }
  return object;
}

bool ScreenPath::Active(Platform::Scene& scene, const std::string& path) {
  auto* object = Find(scene, path);
  return object && object->ActiveInHierarchy();
}

std::string ScreenPath::Tap(Platform::Scene& scene, const std::string& path) {
  auto* object = Find(scene, path);
  if (!object || !object->ActiveInHierarchy()) return "cannot tap " + path + ": it is not on screen";
  if (auto* button = object->GetComponent<Platform::UI::Button>()) {
    Platform::UI::TestInput::Tap(*button);
    return {};
  }
  if (auto* toggle = object->GetComponent<Platform::UI::Toggle>()) {
    Platform::UI::TestInput::Tap(*toggle);
    return {};
  }
  return path + " is neither a button nor a toggle";
}

}  // namespace LoomwingMods::App
