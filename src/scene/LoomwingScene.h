#pragma once
// The one scene: every screen, manager and service object, wired and ready to start.
#include "platform/scene/Scene.h"
#include "scene/SceneSettings.h"

namespace LoomwingMods::SceneSetup {

// Builds the scene's objects and registers the composition root as its start-up hook.
// The localization package should be loaded first, so labels measure their real text.
void BuildScene(Platform::Scene& scene, const SceneSettings& settings);

}  // namespace LoomwingMods::SceneSetup
