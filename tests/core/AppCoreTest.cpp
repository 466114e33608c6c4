#include <gtest/gtest.h>

#include "core/AppCore.h"
#include "core/SoundsManager.h"
#include "platform/audio/AudioSource.h"
#include "support/AppFixture.h"

namespace {

using LoomwingMods::SoundsManager;
using LoomwingMods::Core::AppCore;

class AppCoreTest : public ::testing::Test, public Testing::AppFixture {
 protected:
  AppCore& AddCore(const char* name, std::vector<AppCore::ModDescription> catalogue) {
    auto& core = Create(name).AddComponent<AppCore>();
    core.modDescriptions = std::move(catalogue);
    return core;
  }
  SoundsManager& AddSounds() {
    auto& object = Create("Sounds");
    object.AddComponent<Platform::Audio::AudioSource>();
    auto& sounds = object.AddComponent<SoundsManager>();
    sounds.clickClip = std::make_shared<Platform::Audio::AudioClip>("sounds/click.wav");
    return sounds;
  }
};

TEST_F(AppCoreTest, AFirstStartSwitchesSoundOnAndStoresIt) {
  SoundsManager::SetIsSoundOn(false);
  Prefs().DeleteAll();
  AddCore("AppCore", {});
  scene->Start();
  EXPECT_TRUE(SoundsManager::IsSoundOn());
  EXPECT_EQ(Prefs().GetInt("sound"), 1);
}

TEST_F(AppCoreTest, OnlyAStoredOneSwitchesSoundOn) {
  for (int stored : {0, 2, -1, 1}) {
    Prefs().SetInt("sound", stored);
    AddCore("AppCore", {});
    scene->Start();
    EXPECT_EQ(SoundsManager::IsSoundOn(), stored == 1) << "stored " << stored;
    NewScene();
  }
}

TEST_F(AppCoreTest, TheSoundSwitchSurvivesARestartAndGatesTheClick) {
  auto& sounds = AddSounds();
  AddCore("AppCore", {});
  scene->Start();
  sounds.PlayClick();
  SoundsManager::SetIsSoundOn(false);
  sounds.PlayClick();
  EXPECT_EQ(audio->Played().size(), 1u);

  Restart();
  AddCore("AppCore", {});
  scene->Start();
  EXPECT_FALSE(SoundsManager::IsSoundOn());
}

TEST_F(AppCoreTest, ADuplicateIsDestroyedAndTheFirstCatalogueServes) {
  auto& first = AddCore("AppCore", {{"One", "one.mcpack"}});
  AddCore("AppCore copy", {{"Two", "two.mcpack"}});
  scene->Start();
  EXPECT_EQ(AppCore::Instance(), &first);
  EXPECT_EQ(scene->FindObject("AppCore copy"), nullptr);
  EXPECT_EQ(AppCore::Instance()->GetModDescription(0).modFileName, "one.mcpack");
  EXPECT_THROW(AppCore::Instance()->GetModDescription(1), std::out_of_range);
  EXPECT_THROW(AppCore::Instance()->GetModDescription(-1), std::out_of_range);
}

}  // namespace
