/*
 * Checks the three buttons of the install result screen against a fake window manager, a fake ads
 * manager and a simulated review store. Back to mods and Back both ask for an interstitial and
 * wait for its completion; the first then drives the window manager, the second returns by itself
 * to the screen below. Rate us touches neither ads nor screens. Tests that hold the completion
 * back look at the state before and after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/services/AutoClosingReviewDialogPresenter.h"
#include "platform/services/ReviewScript.h"
#include "platform/services/ReviewStoreSimulator.h"
#include "support/FakeWindowsManager.h"
#include "support/ScreenFixture.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/InstallScreen/InstallResultScreenView.h"
#include "ui/screens/InstallScreen/InstallScreenResultController.h"

namespace {

using namespace LoomwingMods::UI;
using namespace LoomwingMods::UI::InstallScreen;
using Platform::UI::Button;
using Completion = Testing::FakeAdsManager::Completion;

// The install result screen shown in place of a plain screen standing for the install screen.
class InstallResultScreen : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  // The review script and the dialog presenter are static and shared by the whole process, so they
  // are set before any screen exists and put back in TearDown.
  void SetUp() override {
    Platform::Review::Script::Reset();
    Platform::Review::ReviewStoreSimulator::SetDialogPresenter(reviewDialog);
    Packages::ServiceLocator::ServiceLocatorManager::Instance().Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(
        windows);
    auto& installObject = ScreenObject("Install", false);
    installObject.AddComponent<BaseScreenView>();
    install = &installObject.AddComponent<BaseScreenController>();

    auto& object = ScreenObject("InstallResult");
    view = &object.AddComponent<InstallResultScreenView>();
    view->rateUsButton = &AddWidget<Button>("rateUs", object, {100, 600});
    view->backButton = &AddWidget<Button>("back", object, {0, 1800});
    view->backToModsButton = &AddWidget<Button>("backToMods", object, {100, 300});
    result = &object.AddComponent<InstallScreenResultController>();
    scene->Start();
    runner.Step();
    // Shown while the install screen is active, which gives Back a screen to return to.
    result->ShowScreen(false);
    runner.Step();
  }
  void TearDown() override {
    // The scene goes first, so its screens are gone before the presenter is taken away and the
    // script is reset.
    scene.reset();
    Platform::Review::ReviewStoreSimulator::SetDialogPresenter(nullptr);
    Platform::Review::Script::Reset();
  }

  // Both objects are created with the fixture, before SetUp runs, because SetUp hands them on.
  std::shared_ptr<Testing::FakeWindowsManager> windows = std::make_shared<Testing::FakeWindowsManager>();
  std::shared_ptr<Platform::Review::AutoClosingReviewDialogPresenter> reviewDialog =
      std::make_shared<Platform::Review::AutoClosingReviewDialogPresenter>();
  BaseScreenController* install = nullptr;
  InstallResultScreenView* view = nullptr;
  InstallScreenResultController* result = nullptr;
};

TEST_F(InstallResultScreen, BackToModsPlaysNoClickAndClosesBothInstallScreensOnAFrameAfterTheInterstitial) {
  ads->interstitialCompletion = Completion::WhenTold;
  Tap(*view->BackToModsButton());
  EXPECT_EQ(Clicks(), 0);
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  EXPECT_TRUE(windows->calls.empty());

  ads->CompleteInterstitials();
  EXPECT_TRUE(windows->calls.empty());  // never inside the ads manager's call
  runner.Step();
  // The vector compares order too: both install screens are hidden before the catalogue is shown.
  EXPECT_EQ(windows->calls,
            (std::vector<std::string>{"HideInstallModScreen", "HideInstallModResultScreen", "ShowModSelectionScreen"}));
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(InstallResultScreen, BackClicksAndReturnsToTheScreenBelowATenthAfterTheInterstitial) {
  ads->interstitialCompletion = Completion::WhenTold;
  Tap(*view->BackButton());
  EXPECT_EQ(Clicks(), 1);
  runner.RunFor(0.5);
  EXPECT_TRUE(result->Object().ActiveSelf());  // the ads manager has not called back

  ads->CompleteInterstitials();
  runner.Step();
  // 0.05 s falls short of the tenth and 0.05 + 0.07 = 0.12 s is past it, so the two checks bracket
  // the delay.
  runner.RunFor(0.05);
  EXPECT_TRUE(result->Object().ActiveSelf());
  runner.RunFor(0.07);
  EXPECT_FALSE(result->Object().ActiveSelf());
  EXPECT_TRUE(install->Object().ActiveSelf());
  ASSERT_FALSE(ads->calls.empty());
  EXPECT_EQ(ads->calls.back(), "ShowBanner");  // the banner of the install screen shown now
  // Empty because Back returns without the window manager, unlike the back-to-mods button.
  EXPECT_TRUE(windows->calls.empty());
}

TEST_F(InstallResultScreen, RateUsClicksAndAsksTheStoreForAReviewWithoutChangingScreens) {
  Platform::LogCapture log;
  Tap(*view->RateUsButton());
  EXPECT_EQ(Clicks(), 1);
  // Gives the review request time to get as far as its dialog; the counts of 1 below show that one
  // tap asks once.
  runner.RunFor(5.0);
  EXPECT_EQ(reviewDialog->ShownCount(), 1);
  EXPECT_EQ(log.CountStartingWith("Review flow info -> "), 1);
  EXPECT_TRUE(result->Object().ActiveSelf());
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 0);
}

TEST_F(InstallResultScreen, ASecondTapRepeatsTheAction) {
  Tap(*view->BackToModsButton());
  Tap(*view->BackToModsButton());
  runner.Step();
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 2);
  // The second tap is not swallowed while the first is under way: two interstitials lead to two
  // rounds of three window manager calls, 2 * 3 = 6.
  EXPECT_EQ(windows->calls.size(), 6u);
}

}  // namespace
