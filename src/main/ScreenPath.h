#pragma once
// Finds a widget of the app's scene by a path of object names, the screen's name first
// ("Install/Manual", "MainMenu/Header/Language"), and taps buttons and toggles by such a path,
// as a finger would. The tour and the benchmarks' scripted journeys drive the app with it.
#include <string>

namespace Platform {
class Scene;
class SceneObject;
}  // namespace Platform

namespace LoomwingMods::App {

class ScreenPath {
 public:
  // The object at `path`, or null. A screen's name is looked up under "SafeArea" first.
  static Platform::SceneObject* Find(Platform::Scene& scene, const std::string& path);
  static bool Active(Platform::Scene& scene, const std::string& path);
  // Taps the button or toggle at `path`; empty when it did, else why it could not.
  static std::string Tap(Platform::Scene& scene, const std::string& path);
};

}  // namespace LoomwingMods::App
