// The window manager in the real scene: its operations' banner calls, the policy and help
// closings through the interstitial step, and the description screens by id.
#include <gtest/gtest.h>

#include <memory>

#include "app/LaterStartScene.h"
#include "main/AppSession.h"
#include "platform/ads/ScriptedPresenter.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/FrameRunner.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TestInput.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"
#include "ui/screens/SavingScreen/SavingScreenView.h"
#include "ui/screens/LoadingScreen/LoadingTextAnimator.h"
#include "ui/windows/WindowsManager.h"

namespace {

using LoomwingMods::App::AppSession;
using LoomwingMods::App::SessionOptions;
using LoomwingMods::WindowsManager;
using LoomwingMods::UI::LoadingScreen::LoadingTextAnimator;

using WindowsManagerInScene = LaterStartScene;

TEST_F(WindowsManagerInScene, AnUnknownDescriptionIdIsLoggedAndShowsNothing) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Unknown description screen ID -> 8"};
  windows->ShowStartMenu();
  runner->RunFor(0.5);
  Platform::LogCapture log;
  windows->ShowAppDescriptionScreen(static_cast<int>(windows->appDescriptionScreens.size()));
  EXPECT_EQ(log.TextsStartingWith("Unknown description screen ID -> "),
            (std::vector<std::string>{"Unknown description screen ID -> 8"}));
  EXPECT_TRUE(Active("MainMenu"));
  windows->ShowAppDescriptionScreen(3);
  EXPECT_TRUE(Active("AppDescription4"));
  EXPECT_FALSE(Active("MainMenu"));

  // The back key (Escape on desktop) steps back from a description screen.
  Platform::UI::TestInput::PressBack();
  runner->RunFrames(2);
  EXPECT_FALSE(Active("AppDescription4"));
  EXPECT_TRUE(Active("MainMenu"));
}

TEST_F(WindowsManagerInScene, ThePolicyCallbackRunsOnlyOnAClosingWithCallbackAndOnce) {
  windows->ShowStartMenu();
  runner->RunFor(0.5);
  int called = 0;
  windows->ShowPolicyScreen([&] { ++called; });
  runner->RunFor(0.5);
  auto* scroll = session->Scene().FindObject("Privacy")->GetComponentInChildren<Platform::UI::ScrollView>();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  windows->HidePolicyScreen(false);
  runner->RunFor(0.5);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(Active("MainMenu"));

  windows->ShowPolicyScreen(nullptr);  // a later opening without a callback replaces it
  runner->RunFor(0.5);
  windows->HidePolicyScreen(true);
  runner->RunFor(0.5);
  EXPECT_EQ(called, 0);

  windows->ShowPolicyScreen([&] { ++called; });
  runner->RunFor(0.5);
  windows->HidePolicyScreen(true);
  runner->RunFor(0.5);
  windows->ShowPolicyScreen(nullptr);
  runner->RunFor(0.5);
  windows->HidePolicyScreen(true);
  runner->RunFor(0.5);
  EXPECT_EQ(called, 1);
}

// With the interstitial step the screen stays until the step's completion reaches the main
// thread; both ways end on the screen below, the help screen gone.
TEST_F(WindowsManagerInScene, ClosingHelpReturnsToTheMenuWithAndWithoutTheInterstitialStep) {
  windows->ShowStartMenu();
  for (bool withAds : {false, true}) {
    SCOPED_TRACE(withAds ? "with the interstitial step" : "without it");
    windows->ShowHelpScreen();
    runner->RunFor(0.5);
    ASSERT_TRUE(Active("Help"));
    windows->HideHelpScreen(withAds);
    if (withAds) {
      EXPECT_TRUE(Active("Help")) << "closed inside the ads manager's call";
    }
    runner->RunFor(5.0);  // time for an interstitial, should one be due
    EXPECT_TRUE(Active("MainMenu"));
    EXPECT_FALSE(Active("Help"));
  }
}

TEST_F(WindowsManagerInScene, TheSavingPopupLiesOverTheInstallScreenAndStopsItsTextFirst) {
  windows->ShowInstallModScreen(0);
  runner->RunFor(0.5);
  windows->ShowSavingPopup();
  runner->RunFor(1.0);
  EXPECT_TRUE(Active("Install"));
  EXPECT_TRUE(Active("Saving"));
  auto* animator = session->Scene().FindObject("Saving")->GetComponentInChildren<LoadingTextAnimator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->IsAnimating());
  windows->HideSavingPopup();
  EXPECT_FALSE(animator->IsAnimating());
  EXPECT_FALSE(Active("Saving"));
  EXPECT_TRUE(Active("InstallResult"));
}

}  // namespace
