// Rewarded ads from either network, with the outcome that reaches the caller by source, and
// the hand-over of the primary network's closed event to the main thread.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsAppFixture.h"
#include "platform/ads/RewardTiming.h"

namespace {

using Platform::Ads::AdKind;
using Platform::Ads::Outcome;
using Platform::Ads::RewardTiming;
namespace Primary = Platform::Ads::Primary;
namespace Secondary = Platform::Ads::Secondary;
using Strings = std::vector<std::string>;

class AdsRewarded : public Testing::AdsAppFixture {
 protected:
  void RequestRewarded() {
    ads->ShowRewardedAdsCombined([this] { journal.Add("result"); }, [this] { journal.Add("fail"); });
  }
  void ExpectAllOnMainThread() const {
    for (auto& entry : journal.Entries()) EXPECT_TRUE(entry.onMainThread) << entry.what;
  }
  // Runs until the full-screen ad has come and gone, and the frames after its close.
  void RunThroughTheAd() {
    ASSERT_GE(SecondsUntil([&] { return presenter->IsFullScreenShowing(); }, 1.0), 0.0);
    ASSERT_GE(SecondsUntil([&] { return !presenter->IsFullScreenShowing(); }), 0.0);
    runner.RunFor(0.5);
  }
};

// ---- Outcomes by source ------------------------------------------------------------------

struct RewardedCase {
  const char* name;
  std::function<void(Platform::Ads::ScriptedPresenter&)> script;
  Strings expected;
  const char* shownLabel;  // none: no ad is shown
};

void PrintTo(const RewardedCase& c, std::ostream* os) { *os << c.name; }

class AdsRewardedOutcome : public AdsRewarded, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(AdsRewardedOutcome, TheCallerHearsTheOutcomeOfTheNetworkThatServed) {
  const auto& c = GetParam();
  c.script(*presenter);
  StartAds();
  RequestRewarded();
  if (c.shownLabel) {
    EXPECT_TRUE(journal.Texts().empty()) << "nothing runs before the ad has ended";
    RunThroughTheAd();
    ASSERT_EQ(presenter->FullScreenHistory().size(), 1u);
    EXPECT_EQ(presenter->FullScreenHistory()[0].label, c.shownLabel);
  } else {
    EXPECT_EQ(journal.Texts(), c.expected) << "a request nobody can serve fails inside the call";
    runner.RunFor(0.5);
    EXPECT_TRUE(presenter->FullScreenHistory().empty());
  }
  EXPECT_EQ(journal.Texts(), c.expected);
  ExpectAllOnMainThread();
}

const char* const kPrimaryRewarded = "Primary network rewarded - rewarded-unit";
const char* const kSecondaryRewarded = "Secondary network rewarded - Rewarded_Android";

void PrimaryFills(Platform::Ads::ScriptedPresenter&) { Primary::Script::NextRewardedLoad(Outcome::Fill); }
void SecondaryFills(Platform::Ads::ScriptedPresenter&) {
  Secondary::Script::NextRewardedLoad(Outcome::Fill);
}

INSTANTIATE_TEST_SUITE_P(
    BySource, AdsRewardedOutcome,
    ::testing::Values(
        RewardedCase{"PrimaryWatchedToTheEnd", PrimaryFills, {"result"}, kPrimaryRewarded},
        RewardedCase{"PrimaryRewardReportedAfterTheClose",
                     [](auto& presenter) {
                       PrimaryFills(presenter);
                       Primary::Script::NextRewardTiming(RewardTiming::AfterClose);
                     },
                     {"result"},
                     kPrimaryRewarded},
        RewardedCase{"PrimaryClosedEarly",
                     [](auto& presenter) {
                       PrimaryFills(presenter);
                       presenter.CloseAfter(1.0);
                     },
                     {},
                     kPrimaryRewarded},
        RewardedCase{"SecondaryCompleted", SecondaryFills, {"result"}, kSecondaryRewarded},
        RewardedCase{"SecondarySkipped",
                     [](auto& presenter) {
                       SecondaryFills(presenter);
                       presenter.CloseAfter(1.0);
                     },
                     {"fail"},
                     kSecondaryRewarded},
        RewardedCase{"SecondaryUnknown",
                     [](auto& presenter) {
                       SecondaryFills(presenter);
                       Secondary::Script::NextShowCompletion(AdKind::Rewarded,
                                                             Secondary::ShowCompletionState::Unknown);
                     },
                     {"fail"},
                     kSecondaryRewarded},
        RewardedCase{"NeitherReady", [](auto&) {}, {"fail"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsRewarded, AFailedSecondaryShowCountsAsCompleted) {
  Secondary::Script::NextRewardedLoad(Outcome::Fill);
  Secondary::Script::NextShowFailure(AdKind::Rewarded, Secondary::ShowError::VideoPlayerError, "broken");
  StartAds();
  RequestRewarded();
  runner.RunFor(0.5);
  EXPECT_EQ(journal.Texts(), Strings{"result"});
  EXPECT_TRUE(presenter->FullScreenHistory().empty());
}

TEST_F(AdsRewarded, ThePrimaryClosedHandlerRunsTheCallbacksOnTheMainThreadNotOnTheSdkThread) {
  PrimaryFills(*presenter);
  StartAds();
  std::thread::id sdkThread = simulator->PrimarySdkThreadId();
  RequestRewarded();
  RunThroughTheAd();
  auto entries = journal.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].onMainThread);
  EXPECT_NE(entries[0].thread, sdkThread);
}

TEST_F(AdsRewarded, WithFreeDeliveryAsOnADeviceTheCallbacksStillRunOnTheMainThread) {
  simulator->SetDelivery(Platform::Ads::AdSimulator::Delivery::Free);
  Primary::Script::NextInterstitialLoad(Outcome::Fill);
  PrimaryFills(*presenter);
  BuildAdsManager();
  scene->Start();
  ASSERT_TRUE(PumpUntil([&] { return Now() >= 1.5; }));
  ads->ShowAdmobInterstitial([this] { journal.Add("interstitial"); });  // loaded, not due
  RequestRewarded();
  ASSERT_TRUE(PumpUntil([&] { return journal.Texts().size() >= 2; }));
  PumpUntil([] { return false; }, 60);
  EXPECT_EQ(journal.Texts(), (Strings{"interstitial", "result"}));
  ExpectAllOnMainThread();
}

// A description closed while an interstitial was loaded but not due, then a rewarded ad for
// another add-on: the closing's callback (back to the catalogue) must not run a second time.
TEST_F(AdsRewarded, AClosedRewardedAdNeverRunsAnInterstitialCallbackAgainAndLoadsAgain) {
  for (bool earlyClose : {false, true}) {
    SCOPED_TRACE(earlyClose ? "closed early" : "watched to the end");
    Restart();
    journal.Clear();
    Primary::Script::NextInterstitialLoad(Outcome::Fill);
    Primary::Script::NextRewardedLoad(Outcome::Fill, 0.0, 2);
    StartAds();
    ads->ShowAdmobInterstitial([this] { journal.Add("interstitial"); });  // loaded, not due: runs once
    ASSERT_EQ(journal.Texts(), Strings{"interstitial"});
    if (earlyClose) presenter->CloseAfter(1.0);
    RequestRewarded();
    RunThroughTheAd();
    EXPECT_EQ(journal.Texts(), earlyClose ? Strings{"interstitial"} : (Strings{"interstitial", "result"}));
    EXPECT_EQ(PrimaryRequestsOf(AdKind::Rewarded).size(), 2u);
    ExpectAllOnMainThread();
  }
}

TEST_F(AdsRewarded, APrimaryAdThatFailsToShowFailsTheRequestAndAFreshOneLoads) {
  Primary::Script::NextRewardedLoad(Outcome::Fill, 0.0, 2);
  Primary::Script::NextRewardedShow(Platform::Ads::ShowOutcome::Fail);
  StartAds();
  RequestRewarded();
  runner.RunFor(0.5);
  EXPECT_EQ(journal.Texts(), Strings{"fail"}) << "the watch-ad popup's Yes goes on";
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Rewarded).size(), 2u);

  journal.Clear();
  RequestRewarded();
  RunThroughTheAd();
  EXPECT_EQ(journal.Texts(), Strings{"result"});
  ExpectAllOnMainThread();
}

TEST_F(AdsRewarded, AFailedPrimaryLoadSendsEveryLaterRequestToTheSecondaryNetwork) {
  Primary::Script::NextRewardedLoad(Outcome::Error);
  Secondary::Script::NextRewardedLoad(Outcome::Fill, 0.0, 2);
  StartAds();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    journal.Clear();
    RequestRewarded();
    RunThroughTheAd();
    EXPECT_EQ(journal.Texts(), Strings{"result"});
  }
  // Unserved now: the secondary reload found no fill and the primary is not retried.
  journal.Clear();
  RequestRewarded();
  EXPECT_EQ(journal.Texts(), Strings{"fail"});
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Rewarded).size(), 1u);
  EXPECT_EQ(simulator->SecondaryShows(), (Strings{"Rewarded_Android", "Rewarded_Android"}));
  for (auto& shown : presenter->FullScreenHistory()) EXPECT_EQ(shown.label, kSecondaryRewarded);
}

TEST_F(AdsRewarded, TheFailureCallbackRunsAtMostOnce) {
  StartAds();
  int failures = 0;
  ads->ShowRewardedAdsCombined(nullptr, [&] { ++failures; });
  ads->ShowRewardedAdsCombined(nullptr, nullptr);
  EXPECT_EQ(failures, 1);
}

}  // namespace
