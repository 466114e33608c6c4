#pragma once
// Checks the built scene before it starts, so a scene maker sees at once what is wrong
// instead of a failure later: the catalogue, description screens and list entries agree on
// their ids, every screen is wired, every file of the catalogue is packaged, and every phrase
// a label or the code asks for exists in every language.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "scene/SceneSettings.h"

namespace LoomwingMods::SceneSetup {

class SceneValidator {
 public:
  // Each problem is also logged as an error starting with "Scene check: ".
  static std::vector<std::string> Check(Platform::Scene& scene, const SceneSettings& settings,
                                        const std::filesystem::path& assetsRoot);
};

}  // namespace LoomwingMods::SceneSetup
