// What the built scene hands its managers from its settings.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "scene/LoomwingScene.h"
#include "scene/SceneSettings.h"
#include "services/PushInitializer.h"

namespace {

using LoomwingMods::SceneSetup::SceneSettings;

TEST(SceneBuild, ThePushInitializerStartsWithTheScenesAppIdOrTheBuiltInOne) {
  for (const char* appId : {"9d1c7b3a-aaaa-4bbb-8ccc-0123456789ab", ""}) {
    Platform::VirtualClock clock;
    Platform::Scene scene(clock);
    LoomwingMods::SceneSetup::BuildScene(
        scene, SceneSettings::FromJsonText(std::string(R"({"push": {"appId": ")") + appId + "\"}}"));
    EXPECT_EQ(scene.FindComponent<PushInitializer>()->AppId, *appId ? appId : PushInitializer::kBuiltInAppId);
  }
}

}  // namespace
