#include <gtest/gtest.h>

#include <string>

#include "platform/log/LogCapture.h"
#include "scene/SceneSettings.h"
#include "support/ExpectLog.h"

namespace {

using LoomwingMods::SceneSetup::SceneSettings;

// A time that is negative or too large for a float (it would read as infinity and keep a
// screen waiting forever) keeps its default, with a warning naming the setting.
TEST(SceneSettingsNumbers, AnUnusableTimeOrDistanceKeepsItsDefault) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "is not a usable"};
  const SceneSettings defaults;
  const struct {
    const char* json;
    const char* setting;
    float SceneSettings::*field;
  } cases[] = {
      {R"({"ads": {"popupDelay": -1}})", "ads.popupDelay", &SceneSettings::popupDelay},
      {R"({"ads": {"nativeStartDelay": 1e39}})", "ads.nativeStartDelay", &SceneSettings::nativeStartDelay},
      {R"({"saving": {"delay": -1e300}})", "saving.delay", &SceneSettings::savingDelay},
      {R"({"animation": {"duration": -0.25}})", "animation.duration", &SceneSettings::animationDuration},
      {R"({"animation": {"slideDistance": 1e300}})", "animation.slideDistance", &SceneSettings::slideDistance},
  };
  for (const auto& c : cases) {
    Platform::LogCapture log;
    const SceneSettings settings = SceneSettings::FromJsonText(c.json);
    EXPECT_EQ(settings.*c.field, defaults.*c.field) << c.json;
    EXPECT_EQ(log.CountStartingWith(std::string("Scene settings: ") + c.setting), 1) << c.json;
  }
}

TEST(SceneSettingsNumbers, UsableValuesAreTakenAsTheyStand) {
  const SceneSettings settings = SceneSettings::FromJsonText(
      R"({"ads": {"popupDelay": 0}, "saving": {"delay": 2.5}, "animation": {"slideDistance": -40}})");
  EXPECT_EQ(settings.popupDelay, 0.0f);
  EXPECT_EQ(settings.savingDelay, 2.5f);
  EXPECT_EQ(settings.slideDistance, -40.0f);
}

}  // namespace
