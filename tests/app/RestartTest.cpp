// A second start on the same data folder: the consent page is not asked again, the sound
// switch and the language are kept, and the ad key cache is read instead of the defaults.
#include <gtest/gtest.h>

#include <memory>

#include "core/SoundsManager.h"
#include "main/AppSession.h"
#include "platform/ads/ScriptedPresenter.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/FrameRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Toggle.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace {

using LoomwingMods::App::AppSession;
using LoomwingMods::App::SessionOptions;

class Restart : public ::testing::Test {
 protected:
  // Every run of the app logs the ad unit record it uses.
  Testing::ExpectLog keysInUse{Platform::Log::Level::Warning, "->> AdmobKeys: {"};

  void TearDown() override {
    Platform::PreferenceStore::ResetInstanceForTests();
    Platform::DataFolder::ClearOverride();
  }

  // One run of the app on `data`, `seconds` long, with `act` done after the first second.
  void RunOnce(const std::function<void(Platform::Scene&, Platform::FrameRunner&)>& act) {
    Platform::PreferenceStore::ResetInstanceForTests();
    Platform::VirtualClock clock;
    AppSession session(SessionOptions{LW_ASSETS_DIR, data.Path(), game.Path()});
    auto& scene = session.CreateScene(clock);
    session.StartAds(std::make_unique<Platform::Ads::ScriptedPresenter>(scene));
    session.BuildContent();
    Platform::FrameRunner runner(scene, clock);
    runner.RunFor(1.0);
    act(scene, runner);
    session.End();
  }
  static void Tap(Platform::Scene& scene, Platform::FrameRunner& runner, const char* screen, const char* name) {
    auto* object = scene.FindObject(screen)->FindInTree(name);
    ASSERT_NE(object, nullptr) << screen << "/" << name;
    if (auto* button = object->GetComponent<Platform::UI::Button>()) Platform::UI::TestInput::Tap(*button);
    if (auto* toggle = object->GetComponent<Platform::UI::Toggle>()) Platform::UI::TestInput::Tap(*toggle);
    runner.RunFrames(2);
  }

  Testing::TempFolder data;
  Testing::TempFolder game;
};

TEST_F(Restart, ConsentSoundLanguageAndKeysAreKept) {
  Platform::LogCapture firstRun;
  RunOnce([&](Platform::Scene& scene, Platform::FrameRunner& runner) {
    EXPECT_TRUE(scene.FindObject("Consent")->ActiveInHierarchy());
    Tap(scene, runner, "Consent", "Accept");
    runner.RunFor(7.0);
    Tap(scene, runner, "Loading", "Start");
    Tap(scene, runner, "MainMenu", "Switch");  // sound off
    Tap(scene, runner, "MainMenu", "Language");
    Tap(scene, runner, "MainMenu", "Choose_es");
  });
  EXPECT_EQ(firstRun.CountStartingWith("->> AdmobKeys: "), 1);
  EXPECT_FALSE(LoomwingMods::SoundsManager::IsSoundOn());

  // The next process starts with fresh languages; what it shows must come from the store.
  Platform::Localization::Localization::ResetForTests();

  Platform::LogCapture secondRun;
  RunOnce([&](Platform::Scene& scene, Platform::FrameRunner&) {
    EXPECT_FALSE(scene.FindObject("Consent")->ActiveInHierarchy());
    EXPECT_FALSE(LoomwingMods::SoundsManager::IsSoundOn());
    EXPECT_EQ(Platform::Localization::Localization::Instance().CurrentLanguage(), "Spanish");
    auto* toggle = scene.FindObject("MainMenu")->FindInTree("Switch")->GetComponent<Platform::UI::Toggle>();
    EXPECT_FALSE(toggle->IsOn());
  });
  EXPECT_EQ(secondRun.CountStartingWith("->> AdmobKeys: "), 0);
}

}  // namespace
