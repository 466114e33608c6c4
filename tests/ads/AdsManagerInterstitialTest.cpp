// The interstitial step (its four cases and the 10-second interval) and the first run's
// bounded wait for an interstitial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsAppFixture.h"
#include "ads/UnityAdsManager.h"

namespace {

using LoomwingMods::Core::AppCore;
using Platform::Ads::AdKind;
using Platform::Ads::FullScreenKind;
using Platform::Ads::Outcome;
namespace Primary = Platform::Ads::Primary;
namespace Secondary = Platform::Ads::Secondary;

// These tests work by virtual time since the start. Step calls ShowAdmobInterstitial with a
// callback that writes a name into the journal. Asking Ran before another frame runs tells a
// callback that ran inside the call from one that came later.
class AdsInterstitial : public Testing::AdsAppFixture {
 protected:
  // Runs the interstitial step with a callback that notes `name`.
  void Step(const std::string& name) {
    // name is captured by copy, because the callback may run many frames later, when the caller's
    // string is gone.
    ads->ShowAdmobInterstitial([this, name] { journal.Add(name); });
  }
  // Moves virtual time to `seconds` after the start and runs a frame there.
  void RunUntilTime(double seconds) {
    while (Now() + runner.FrameSeconds() / 2 < seconds) runner.Step();
  }
  bool Ran(const std::string& name) const { return journal.Contains(name); }
  void ExpectAllOnMainThread() const {
    // Primary events arrive on the SDK thread, so a callback run straight from such an event would
    // be noted with onMainThread false.
    for (auto& entry : journal.Entries()) EXPECT_TRUE(entry.onMainThread) << entry.what;
  }
  std::vector<std::string> ShownLabels() const {
    std::vector<std::string> labels;
    for (auto& shown : presenter->FullScreenHistory()) labels.push_back(shown.label);
    return labels;
  }
};

// ---- The four cases ----------------------------------------------------------------------

enum class Shown { Nothing, PrimaryInterstitial };

struct StepCase {
  const char* name;
  bool primaryLoaded;
  double at;  // seconds after the start
  bool runsInsideTheCall;
  Shown shown;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class AdsInterstitialStep : public AdsInterstitial, public ::testing::WithParamInterface<StepCase> {};

TEST_P(AdsInterstitialStep, ActsByWhetherAnAdIsLoadedAndDue) {
  const auto& c = GetParam();
  // Scripted before StartAds, because the first interstitial load goes out during the start.
  Primary::Script::NextInterstitialLoad(c.primaryLoaded ? Outcome::Fill : Outcome::NoFill);
  StartAds();
  RunUntilTime(c.at);

  Step("done");
  EXPECT_EQ(Ran("done"), c.runsInsideTheCall);
  // A quarter of a second is long enough for the ad to come up and short enough that the scripted
  // user has not closed it yet. Both checks below depend on that.
  runner.RunFor(0.25);
  if (c.shown == Shown::PrimaryInterstitial) {
    EXPECT_TRUE(presenter->IsFullScreenShowing());
    EXPECT_FALSE(Ran("done")) << "the callback waits for the ad to close";
  }
  ASSERT_GE(SecondsUntil([&] { return Ran("done"); }), 0.0);
  // Half a second more gives a second run of the callback time to show up in the journal.
  runner.RunFor(0.5);
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"done"}));
  ExpectAllOnMainThread();
  if (c.shown == Shown::PrimaryInterstitial) {
    ASSERT_EQ(presenter->FullScreenHistory().size(), 1u);
    EXPECT_EQ(presenter->FullScreenHistory()[0].kind, FullScreenKind::Interstitial);
    EXPECT_EQ(ShownLabels()[0], "Primary network interstitial - interstitial-unit");
  } else {
    EXPECT_TRUE(presenter->FullScreenHistory().empty());
  }
}

// A step is due ten seconds after the last attempt, and the first one is measured from the start,
// so 12.0 is due and 5.0 is not. A loaded ad that is not due ends the step inside the call.
// Without a loaded ad the callback comes later, due or not, and nothing is shown, because the
// secondary network has no fill either.
INSTANTIATE_TEST_SUITE_P(
    FourCases, AdsInterstitialStep,
    ::testing::Values(StepCase{"LoadedAndDue", true, 12.0, false, Shown::PrimaryInterstitial},
                      StepCase{"LoadedNotDue", true, 5.0, true, Shown::Nothing},
                      StepCase{"NotLoadedNotDue", false, 5.0, false, Shown::Nothing},
                      StepCase{"NotLoadedButDue", false, 12.0, false, Shown::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsInterstitial, TheLoadedButNotDueCallbackRunsOnceAndANullCallbackRunsNothing) {
  Primary::Script::NextInterstitialLoad(Outcome::Fill);
  StartAds();
  // StartAds has run 1.5 seconds, so the ad is loaded but not due and the callback runs inside the
  // call. The null callback below takes the same path.
  Step("first");
  ads->ShowAdmobInterstitial(nullptr);
  runner.RunFor(0.2);
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"first"}));
  Step("second");
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(AdsInterstitial, ADueAdThatFailsToShowStillEndsTheStepAndANewOneLoadsLater) {
  // Two fills, one for the ad that fails to show and one for its replacement.
  Primary::Script::NextInterstitialLoad(Outcome::Fill, 0.0, 2);
  Primary::Script::NextInterstitialShow(Platform::Ads::ShowOutcome::Fail);
  StartAds();
  RunUntilTime(12.0);
  Step("closed");
  ASSERT_GE(SecondsUntil([&] { return Ran("closed"); }, 1.0), 0.0) << "the close tap closes";
  EXPECT_TRUE(presenter->FullScreenHistory().empty());
  ExpectAllOnMainThread();

  // Eleven seconds after the attempt at 12.0, so this step is due again. The two requests counted
  // below are the load of the start and the replacement.
  RunUntilTime(23.0);
  Step("again");
  runner.RunFor(0.2);
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Interstitial).size(), 2u) << "the failed ad was discarded";
}

TEST_F(AdsInterstitial, ADueStepWithoutALoadedAdDiscardsTheStaleOneAndTheNextDueStepLoadsAgain) {
  StartAds();  // the first interstitial finds no fill and stays, not loaded
  ASSERT_EQ(PrimaryRequestsOf(AdKind::Interstitial).size(), 1u);
  // It takes two due steps to get from a failed load to a new request: the one at 12.0 removes the
  // unloaded ad, and the one at 22.5 finds none and loads.
  RunUntilTime(12.0);
  Step("discards");
  runner.RunFor(0.2);
  EXPECT_TRUE(Ran("discards"));
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Interstitial).size(), 1u);  // toggled away, nothing new

  // The attempt counted: 5 seconds later the step is not due, whatever is loaded.
  RunUntilTime(17.0);
  Step("too early");
  runner.RunFor(0.2);
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Interstitial).size(), 1u);

  // 22.5 is 10.5 seconds after the attempt at 12.0 but 5.5 after the step at 17.0. This step is
  // still due, so one that comes too early does not restart the interval.
  Primary::Script::NextInterstitialLoad(Outcome::Fill);
  RunUntilTime(22.5);
  Step("loads");
  runner.RunFor(0.2);
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Interstitial).size(), 2u);
  RunUntilTime(25.0);
  Step("loaded, not due");  // the new ad is loaded, and the attempt at 22.5 restarted the interval
  EXPECT_TRUE(Ran("loaded, not due"));
  EXPECT_TRUE(presenter->FullScreenHistory().empty());
}

TEST_F(AdsInterstitial, StepsLessThanTenSecondsApartShowAtMostOneAd) {
  // More fills are scripted than the one ad shown, so a second ad is not held back by the script
  // running out.
  Primary::Script::NextInterstitialLoad(Outcome::Fill, 0.0, 3);
  StartAds();
  RunUntilTime(12.0);
  Step("shown");
  ASSERT_GE(SecondsUntil([&] { return Ran("shown"); }), 0.0);
  EXPECT_EQ(presenter->FullScreenHistory().size(), 1u);

  RunUntilTime(20.0);  // 8 seconds after the shown attempt
  Step("not due");
  runner.RunFor(0.2);
  EXPECT_TRUE(Ran("not due"));
  EXPECT_EQ(presenter->FullScreenHistory().size(), 1u);
}

TEST_F(AdsInterstitial, AfterAPrimaryAdTheNextDueStepShowsTheSecondaryWhileThePrimaryLoadsAgain) {
  Primary::Script::NextInterstitialLoad(Outcome::Fill, 0.0, 2);
  Secondary::Script::NextInterstitialLoad(Outcome::Fill);
  StartAds();
  // The adapter starts about one second in and StartAds has run 1.5, so its ad must be ready by
  // now. Without it the step at 23.0 would have nothing to show, and the test stops here instead.
  ASSERT_TRUE(ads->SecondaryAdapter()->IsVideoAdReady(UnityAdsManager::kInterstitialPlacement));
  RunUntilTime(12.0);
  Step("primary");
  ASSERT_GE(SecondsUntil([&] { return Ran("primary"); }), 0.0);
  runner.RunFor(0.2);

  RunUntilTime(23.0);
  Step("secondary");
  runner.RunFor(0.2);
  EXPECT_TRUE(presenter->IsFullScreenShowing());
  EXPECT_FALSE(Ran("secondary"));
  ASSERT_GE(SecondsUntil([&] { return Ran("secondary"); }), 0.0);
  EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"Primary network interstitial - interstitial-unit",
                                                      "Secondary network interstitial - Interstitial_Android"}));
  EXPECT_EQ(simulator->SecondaryShows(), (std::vector<std::string>{"Interstitial_Android"}));
  // One request from the start and one replacement for the ad shown at 12.0. The replacement is
  // not shown, as the secondary ad took this step.
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Interstitial).size(), 2u);
  ExpectAllOnMainThread();
}

// ---- The first run's wait ----------------------------------------------------------------

class AdsFirstRun : public AdsInterstitial {
 protected:
  // As the loading screen does it: in the first frame, without showing.
  void StartAndWaitForFirstInterstitial(float popupDelay = 3.0f) {
    BuildAdsManager();
    // Set before the scene starts, so the whole wait runs with this delay.
    ads->popupDelay = popupDelay;
    scene->Start();
    runner.Step();
    ads->LoadAdmobInterstitial(false, [this] { journal.Add("loaded"); });
    // Confirms that a wait has begun. It relies on IsFirstAdRun being true, as the fixture's
    // constructor leaves it; with false the callback would already have run inside the call.
    EXPECT_FALSE(Ran("loaded"));
  }
};

TEST_F(AdsFirstRun, WithNeitherNetworkFillingTheCallbackComesAfterTwiceThePopupDelay) {
  for (float popupDelay : {3.0f, 1.5f}) {
    SCOPED_TRACE(popupDelay);
    journal.Clear();
    // The first pass leaves this static flag false, and the second would then get its callback at
    // once with no wait to measure.
    AppCore::IsFirstAdRun = true;
    Restart();
    StartAndWaitForFirstInterstitial(popupDelay);
    double waited = SecondsUntil([&] { return Ran("loaded"); });
    // Each 0.1 s poll ends on a frame, so at 60 frames a second a poll takes 7 frames.
    EXPECT_GE(waited, 2 * popupDelay - 0.2);
    // There are two waits of popupDelay, one for each network, and the 7-frame polls stretch them
    // by up to 7/6. For 3.0 the accepted range is 5.8 to 7.3 seconds, and for 1.5 it is 2.8 to
    // 3.8.
    EXPECT_LE(waited, 2 * popupDelay * 7 / 6 + 0.3);
    EXPECT_FALSE(AppCore::IsFirstAdRun);
    EXPECT_TRUE(presenter->FullScreenHistory().empty());
    runner.RunFor(1.0);
    EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"loaded"}));
    ExpectAllOnMainThread();
  }
}

TEST_F(AdsFirstRun, ASecondaryAdBecomingReadyDuringItsWaitEndsTheWaitThenWithoutShowingIt) {
  // The adapter starts at 1 s; its interstitial placement fills 3 s later.
  Secondary::Script::NextInterstitialLoad(Outcome::Fill, 3.0);
  StartAndWaitForFirstInterstitial();
  double readyAt = -1.0;
  ASSERT_GE(SecondsUntil([&] {
              auto* adapter = ads->SecondaryAdapter();
              // The condition also serves as an observer: it notes the first moment at which the
              // ad is ready, with a negative readyAt meaning not seen yet. The adapter is tested
              // for null because it does not exist until about a second after the start.
              if (readyAt < 0 && adapter && adapter->IsVideoAdReady(UnityAdsManager::kInterstitialPlacement)) {
                readyAt = Now();
              }
              return Ran("loaded");
            }),
            0.0);
  ASSERT_GT(readyAt, 3.5);  // within the secondary wait, which starts after about 3 s
  // A poll takes 7 frames, about 0.12 seconds, so this leaves room for two.
  EXPECT_LE(Now() - readyAt, 0.25);
  EXPECT_FALSE(AppCore::IsFirstAdRun);
  runner.RunFor(1.0);
  EXPECT_TRUE(presenter->FullScreenHistory().empty());
  EXPECT_TRUE(simulator->SecondaryShows().empty());
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"loaded"}));
}

TEST_F(AdsFirstRun, APrimaryAdLoadingDuringItsWaitEndsTheWaitWithoutShowingIt) {
  // Two seconds is less than the popup delay of 3, so the ad loads during the first of the two
  // waits and the secondary wait is not needed.
  Primary::Script::NextInterstitialLoad(Outcome::Fill, 2.0);
  StartAndWaitForFirstInterstitial();
  double waited = SecondsUntil([&] { return Ran("loaded"); });
  // Timing begins after the frame that the helper runs, so the measured wait may be slightly under
  // the 2 seconds of the load.
  EXPECT_GE(waited, 1.9);
  EXPECT_LE(waited, 2.5);
  EXPECT_FALSE(AppCore::IsFirstAdRun);
  EXPECT_TRUE(presenter->FullScreenHistory().empty());
}

TEST_F(AdsFirstRun, OnceTheFirstRunIsOverTheCallbackRunsInsideTheCall) {
  StartAndWaitForFirstInterstitial(1.0f);
  ASSERT_GE(SecondsUntil([&] { return Ran("loaded"); }), 0.0);
  // The finished wait has cleared IsFirstAdRun, so this call does not wait, even though its first
  // argument is now true.
  ads->LoadAdmobInterstitial(true, [this] { journal.Add("at once"); });
  EXPECT_TRUE(Ran("at once"));
}

}  // namespace
