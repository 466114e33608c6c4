#pragma once
// A scene on a virtual clock, for tests of anything that lives in the scene.
#include <memory>

#include "platform/scene/FrameRunner.h"
#include "platform/scene/Scene.h"

namespace Testing {

struct SceneFixture {
  Platform::VirtualClock clock;
  std::unique_ptr<Platform::Scene> scene = std::make_unique<Platform::Scene>(clock);
  Platform::FrameRunner runner{*scene, clock};

  Platform::SceneObject& Create(const char* name, Platform::SceneObject* parent = nullptr) {
    return scene->CreateObject(name, parent);
  }
  // Ends the scene and makes a new, empty one on the same clock.
  void NewScene() {
    scene.reset();
    scene = std::make_unique<Platform::Scene>(clock);
    runner = Platform::FrameRunner(*scene, clock);
  }
};

}  // namespace Testing
