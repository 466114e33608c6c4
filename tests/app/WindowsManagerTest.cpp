// The window manager in the real scene: its operations' banner calls, the policy and help
// closings through the interstitial step, and the description screens by id.
#include <gtest/gtest.h>

#include <memory>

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

class WindowsManagerInScene : public ::testing::Test {
 protected:
  // Every run of the app logs the ad unit record it uses.
  Testing::ExpectLog keysInUse{Platform::Log::Level::Warning, "->> AdmobKeys: {"};

  void SetUp() override {
    Platform::PreferenceStore::ResetInstanceForTests();
    session = std::make_unique<AppSession>(SessionOptions{LW_ASSETS_DIR, data.Path(), game.Path()});
    auto& scene = session->CreateScene(clock);
    session->StartAds(std::make_unique<Platform::Ads::ScriptedPresenter>(scene));
    session->BuildContent();
    // A later start: no consent page in the way.
    Platform::PreferenceStore::Instance().SetString("IsAdmobNpa", "1");
    Platform::PreferenceStore::Instance().SetString("IsUnityAdsConsent", "false");
    runner = std::make_unique<Platform::FrameRunner>(scene, clock);
    runner->RunFor(0.5);
    windows = scene.FindComponent<WindowsManager>();
  }
  void TearDown() override {
    runner.reset();
    session->End();
    session.reset();
    Platform::PreferenceStore::ResetInstanceForTests();
    Platform::DataFolder::ClearOverride();
  }
  bool Active(const char* name) { return session->Scene().FindObject(name)->ActiveInHierarchy(); }

  Testing::TempFolder data, game;
  Platform::VirtualClock clock;
  std::unique_ptr<AppSession> session;
  std::unique_ptr<Platform::FrameRunner> runner;
  WindowsManager* windows = nullptr;
};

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

TEST_F(WindowsManagerInScene, HelpClosingLogsBackOnlyWithAds) {
  windows->ShowStartMenu();
  windows->ShowHelpScreen();
  runner->RunFor(0.5);
  Platform::LogCapture log;
  windows->HideHelpScreen(false);
  runner->RunFor(0.5);
  EXPECT_TRUE(Active("MainMenu"));
  EXPECT_EQ(log.CountStartingWith("BACK!"), 0);
  windows->ShowHelpScreen();
  runner->RunFor(0.5);
  windows->HideHelpScreen(true);
  runner->RunFor(1.0);
  EXPECT_TRUE(Active("MainMenu"));
  EXPECT_FALSE(Active("Help"));
  EXPECT_EQ(log.CountStartingWith("BACK!"), 1);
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
