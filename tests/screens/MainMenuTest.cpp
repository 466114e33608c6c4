#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SoundsManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/NavigationRecorder.h"
#include "support/ScreenFixture.h"
#include "ui/screens/MainMenu/MainMenuController.h"
#include "ui/screens/MainMenu/MainMenuView.h"

namespace {

using namespace LoomwingMods::UI::MainMenu;

class MainMenuTest : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    windows = Testing::NavigationRecorder::Install([this] { return Clicks(); });
    auto& screen = ScreenObject("MainMenu", false);
    view = &screen.AddComponent<MainMenuView>();
    screen.AddComponent<MainMenuController>();
    view->soundBtn = &AddWidget<Platform::UI::Toggle>("Sound", screen, {100, 1600});
    view->toModsButton = &AddWidget<Platform::UI::Button>("ToMods", screen, {100, 1200});
    view->instructionsButton = &AddWidget<Platform::UI::Button>("Instructions", screen, {100, 900});
    view->policyButton = &AddWidget<Platform::UI::Button>("Policy", screen, {100, 600});
    view->adSettingsButton = &AddWidget<Platform::UI::Button>("AdSettings", screen, {100, 300});
    scene->Start();
    runner.Step();
  }

  std::shared_ptr<Testing::NavigationRecorder> windows;
  MainMenuView* view = nullptr;
};

TEST_F(MainMenuTest, SoundToggleStoresTheSwitchAndClicksOnlyWhenSwitchedOn) {
  ASSERT_TRUE(view->SoundBtn()->IsOn());
  Tap(*view->SoundBtn());
  EXPECT_FALSE(LoomwingMods::SoundsManager::IsSoundOn());
  EXPECT_EQ(Prefs().GetInt("sound", -1), 0);
  EXPECT_EQ(Clicks(), 0);

  Tap(*view->SoundBtn());
  EXPECT_TRUE(LoomwingMods::SoundsManager::IsSoundOn());
  EXPECT_EQ(Prefs().GetInt("sound", -1), 1);
  EXPECT_EQ(Clicks(), 1);
}

// The scene gives the switch "on"; what it shows is the sound it controls, each time the menu
// shows, without storing or clicking anything.
TEST_F(MainMenuTest, TheSwitchShowsTheStoredSettingEachTimeTheMenuShows) {
  for (bool stored : {false, true, false}) {
    SCOPED_TRACE(stored ? "stored on" : "stored off");
    view->Object().SetActive(false);
    LoomwingMods::SoundsManager::SetIsSoundOn(stored);
    Prefs().SetInt("sound", 7);  // a write by the switch would show here
    view->Object().SetActive(true);
    runner.Step();
    EXPECT_EQ(view->SoundBtn()->IsOn(), stored);
    EXPECT_EQ(Prefs().GetInt("sound", -1), 7);
    EXPECT_EQ(Clicks(), 0);
  }
  // And a tap still switches from what it shows.
  Tap(*view->SoundBtn());
  EXPECT_TRUE(LoomwingMods::SoundsManager::IsSoundOn());
  EXPECT_EQ(Prefs().GetInt("sound", -1), 1);
}

TEST_F(MainMenuTest, EachButtonClicksOnceBeforeNavigating) {
  struct Case {
    const char* name;
    Platform::UI::Button* (MainMenuView::*button)() const;
    const char* call;
  };
  for (const Case& c : {Case{"catalogue", &MainMenuView::ToModsButton, "ShowModSelectionScreen"},
                        Case{"help", &MainMenuView::InstructionsButton, "ShowHelpScreen"},
                        Case{"policy", &MainMenuView::PolicyButton, "ShowPolicyScreen(none)"},
                        Case{"ad settings", &MainMenuView::AdSettingsButton, "ShowConsentSettings"}}) {
    SCOPED_TRACE(c.name);
    windows->calls.clear();
    windows->clicksAtCall.clear();
    const int before = Clicks();
    Tap(*(view->*c.button)());
    EXPECT_EQ(Clicks(), before + 1);
    EXPECT_EQ(windows->calls, std::vector<std::string>{c.call});
    EXPECT_EQ(windows->clicksAtCall, std::vector<int>{before + 1});
  }
  EXPECT_TRUE(ads->calls.empty());
}

TEST_F(MainMenuTest, HiddenMenuHasNoHandlers) {
  view->Object().SetActive(false);
  view->ToModsButton()->Click();
  view->SoundBtn()->SetIsOn(false);
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_TRUE(LoomwingMods::SoundsManager::IsSoundOn());
  EXPECT_EQ(Prefs().GetInt("sound", -1), 1);
  EXPECT_EQ(Clicks(), 0);
}

}  // namespace
