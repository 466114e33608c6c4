#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/log/LogCapture.h"
#include "support/FakeWindowsManager.h"
#include "support/ScreenFixture.h"
#include "ui/screens/WatchAdScreen/WatchAdScreenController.h"
#include "ui/screens/WatchAdScreen/WatchAdScreenView.h"

namespace {

using namespace LoomwingMods::UI::WatchAdScreen;
using Rewarded = Testing::FakeAdsManager::Rewarded;

// Hides the popup as the real window manager does, and notes what had happened by then.
class PopupWindows : public Testing::FakeWindowsManager {
 public:
  WatchAdScreenController* popup = nullptr;
  std::function<void()> onHide;
  void HideWatchAdPopup() override {
    FakeWindowsManager::HideWatchAdPopup();
    if (onHide) onHide();
    popup->HideScreen(nullptr);
  }
};

class WatchAdPopup : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    Packages::ServiceLocator::ServiceLocatorManager::Instance().Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(
        windows);
    auto& object = ScreenObject("WatchAdPopup");
    view = &object.AddComponent<WatchAdScreenView>();
    view->yesButton = &AddWidget<Platform::UI::Button>("yes", object, {100, 800});
    view->noButton = &AddWidget<Platform::UI::Button>("no", object, {600, 800});
    popup = &object.AddComponent<WatchAdScreenController>();
    windows->popup = popup;
    scene->Start();
    runner.Step();
  }

  // Shows the popup for add-on 2 with a callback that counts its runs.
  void ShowWithCounter() {
    popup->Show(2, [this] {
      ++shownRuns;
      shownThread = std::this_thread::get_id();
    });
    runner.Step();
  }

  std::shared_ptr<PopupWindows> windows = std::make_shared<PopupWindows>();
  WatchAdScreenView* view = nullptr;
  WatchAdScreenController* popup = nullptr;
  int shownRuns = 0;
  std::thread::id shownThread;
};

TEST_F(WatchAdPopup, ShowLogsKeepsTheIdAndShowsThePopupAtOnce) {
  Platform::LogCapture log;
  ShowWithCounter();
  EXPECT_TRUE(log.Contains("WAP: ->> SHOW"));
  EXPECT_EQ(popup->ModId(), 2);
  EXPECT_TRUE(popup->Object().ActiveSelf());
  EXPECT_EQ(pages->HistorySize(), 0u);  // shown directly: no history entry
}

TEST_F(WatchAdPopup, NoClosesThePopupWithOneClickAndRunsNothing) {
  ShowWithCounter();
  Tap(*view->NoButton());
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(windows->calls, (std::vector<std::string>{"HideWatchAdPopup"}));
  EXPECT_FALSE(popup->Object().ActiveSelf());
  EXPECT_EQ(ads->Count("ShowRewardedAdsCombined"), 0);
  runner.RunFor(0.5);
  EXPECT_EQ(shownRuns, 0);
}

TEST_F(WatchAdPopup, YesLeadsToTheCallbackWhetherTheAdWasWatchedOrNotAvailable) {
  for (Rewarded outcome : {Rewarded::Success, Rewarded::Failure}) {
    SCOPED_TRACE(outcome == Rewarded::Success ? "watched" : "no ad");
    shownRuns = 0;
    ads->rewardedOutcome = outcome;
    ShowWithCounter();
    Tap(*view->YesButton());
    EXPECT_EQ(shownRuns, 1);
    EXPECT_EQ(shownThread, std::this_thread::get_id());
    EXPECT_FALSE(popup->Object().ActiveSelf());
  }
  EXPECT_EQ(ads->Count("ShowRewardedAdsCombined"), 2);
}

TEST_F(WatchAdPopup, YesPlaysOneClickAndHidesThePopupBeforeAskingForTheAd) {
  int clicksAtHide = -1;
  int adRequestsAtHide = -1;
  windows->onHide = [&] {
    clicksAtHide = Clicks();
    adRequestsAtHide = ads->Count("ShowRewardedAdsCombined");
  };
  ShowWithCounter();
  Tap(*view->YesButton());
  EXPECT_EQ(clicksAtHide, 1);
  EXPECT_EQ(adRequestsAtHide, 0);
  EXPECT_EQ(ads->Count("ShowRewardedAdsCombined"), 1);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(WatchAdPopup, ShownWithoutACallbackClosesNormallyAfterTheAd) {
  popup->Show(1, nullptr);
  runner.Step();
  Tap(*view->YesButton());
  runner.RunFor(0.2);
  EXPECT_FALSE(popup->Object().ActiveSelf());
  EXPECT_EQ(ads->Count("ShowRewardedAdsCombined"), 1);
}

TEST_F(WatchAdPopup, AnAdReportedOnTheSdkThreadRunsTheCallbackOnTheMainThreadOnAComingFrame) {
  ads->rewardedOutcome = Rewarded::WhenTold;
  ShowWithCounter();
  Tap(*view->YesButton());
  ASSERT_EQ(ads->pendingRewarded.size(), 1u);
  auto finished = ads->pendingRewarded.front().first;
  std::thread sdk([&] { finished(); });
  sdk.join();
  EXPECT_EQ(shownRuns, 0);  // not inside the SDK's thread

  runner.Step();
  EXPECT_EQ(shownRuns, 1);
  EXPECT_EQ(shownThread, std::this_thread::get_id());
}

}  // namespace
