/*
 * Drives the help screen over a plain menu screen and checks what its two buttons do to clicks,
 * ads and navigation. SetUp builds both screens, starts the scene and shows the help screen; each
 * test then taps a button and compares the recorded window manager calls, ad calls and active
 * objects. Clicks are also counted at the moment of a navigation call, which is how a test proves
 * that the click came first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "screens/NavigationRecorder.h"
#include "support/ScreenFixture.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/framework/BaseScreenView.h"
#include "ui/screens/HelpScreen/HelpScreenController.h"
#include "ui/screens/HelpScreen/HelpScreenView.h"

namespace {

using namespace LoomwingMods::UI::HelpScreen;
using LoomwingMods::UI::BaseScreenController;
using LoomwingMods::UI::BaseScreenView;
using Completion = Testing::FakeAdsManager::Completion;

// The help screen opened from a main menu page (a plain screen here; the menu's own
// behaviour is tested on its own).
class HelpScreenTest : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    windows = Testing::NavigationRecorder::Install([this] { return Clicks(); });
    menu = &ScreenObject("MainMenu", false);
    menu->AddComponent<BaseScreenView>();
    menu->AddComponent<BaseScreenController>();
    help = &ScreenObject("HelpScreen");
    view = &help->AddComponent<HelpScreenView>();
    controller = &help->AddComponent<HelpScreenController>();
    // The view's fields are filled before the scene starts, so the start hooks already find both
    // buttons.
    view->closeButton = &AddWidget<Platform::UI::Button>("Close", *help, {900, 1800}, {120, 100});
    view->policyBtn = &AddWidget<Platform::UI::Button>("Policy", *help, {100, 300});
    scene->Start();
    runner.Step();
    controller->ShowScreen(false);
    runner.Step();
  }

  std::shared_ptr<Testing::NavigationRecorder> windows;
  Platform::SceneObject* menu = nullptr;
  Platform::SceneObject* help = nullptr;
  HelpScreenView* view = nullptr;
  HelpScreenController* controller = nullptr;
};

TEST_F(HelpScreenTest, PolicyButtonClicksThenOpensThePolicyWithoutCallback) {
  Tap(*view->PolicyBtn());
  EXPECT_EQ(windows->calls, std::vector<std::string>{"ShowPolicyScreen(none)"});
  EXPECT_EQ(windows->clicksAtCall, std::vector<int>{1});
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(HelpScreenTest, CloseRequestsAnInterstitialAndHasTheWindowManagerHideItWithAds) {
  // Holds the interstitial's completion back until CompleteInterstitials is called, so the help
  // screen is still active after the tap.
  ads->interstitialCompletion = Completion::WhenTold;
  Tap(*view->CloseButton());
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  EXPECT_EQ(windows->calls, std::vector<std::string>{"HideHelpScreen(true)"});
  EXPECT_EQ(windows->clicksAtCall, std::vector<int>{1});
  EXPECT_TRUE(help->ActiveSelf());
}

TEST_F(HelpScreenTest, CloseGoesBackToTheMainMenuAFrameAndATenthAfterTheInterstitial) {
  ASSERT_FALSE(menu->ActiveSelf());
  ads->interstitialCompletion = Completion::WhenTold;
  Tap(*view->CloseButton());
  runner.RunFor(0.5);
  EXPECT_TRUE(help->ActiveSelf());  // still waiting for the ads manager

  // Drops the interstitial request from the record, leaving ShowBanner as the one call made on the
  // way back.
  ads->calls.clear();
  ads->CompleteInterstitials();
  runner.Step();  // the completion reaches the main thread
  // 0.08 s is short of the tenth and 0.08 + 0.05 = 0.13 s is past it, which brackets the delay.
  runner.RunFor(0.08);
  EXPECT_TRUE(help->ActiveSelf());
  runner.RunFor(0.05);
  EXPECT_FALSE(help->ActiveSelf());
  EXPECT_TRUE(menu->ActiveSelf());
  EXPECT_EQ(ads->calls, std::vector<std::string>{"ShowBanner"});
}

}  // namespace
