// The secondary network's adapter: one readiness flag for both video placements, reloads after
// every show, show failures and unready shows reported as completed, and the exact texts of a
// failed load.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsAppFixture.h"
#include "ads/UnityAdsManager.h"
#include "platform/log/LogCapture.h"
#include "support/ExpectLog.h"

namespace {

using LoomwingMods::Ads::AdShowCompletion;

using Platform::Ads::AdKind;
using Platform::Ads::AdNetwork;
using Platform::Ads::Outcome;
namespace Secondary = Platform::Ads::Secondary;
using Strings = std::vector<std::string>;

const std::string kInterstitial = UnityAdsManager::kInterstitialPlacement;
const std::string kRewarded = UnityAdsManager::kRewardedPlacement;

class SecondaryAdapter : public Testing::AdsAppFixture {
 protected:
  // Starts the adapter and runs until the network has answered its two first loads.
  void Start(Outcome interstitial, Outcome rewarded) {
    Secondary::Script::NextInterstitialLoad(interstitial);
    Secondary::Script::NextRewardedLoad(rewarded);
    adapter = std::make_unique<UnityAdsManager>("game-1", false);
    runner.RunFrames(6);
  }
  void Show(const std::string& placement) {
    adapter->ShowUnityAd(placement, [this](AdShowCompletion completion) {
      journal.Add(completion == AdShowCompletion::Completed ? "Completed"
                  : completion == AdShowCompletion::Skipped ? "Skipped"
                                                            : "Unknown");
    });
  }
  bool ReadyFor(const std::string& placement) const { return adapter->IsVideoAdReady(placement); }
  Strings AnalyticsEvents() const {
    Strings events;
    std::ifstream file(Platform::Analytics::FilePath());
    std::string line;
    while (std::getline(file, line)) events.push_back(line);
    return events;
  }

  std::unique_ptr<UnityAdsManager> adapter;
};

TEST_F(SecondaryAdapter, TheShowCompletionHasTheNetworksOrder) {
  EXPECT_EQ(static_cast<int>(AdShowCompletion::Skipped), static_cast<int>(Secondary::ShowCompletionState::Skipped));
  EXPECT_EQ(static_cast<int>(AdShowCompletion::Completed),
            static_cast<int>(Secondary::ShowCompletionState::Completed));
  EXPECT_EQ(static_cast<int>(AdShowCompletion::Unknown), static_cast<int>(Secondary::ShowCompletionState::Unknown));
}

TEST_F(SecondaryAdapter, StartsTheNetworkAndLoadsBothVideoPlacements) {
  Start(Outcome::NoFill, Outcome::NoFill);
  EXPECT_EQ(simulator->SecondaryStart(), std::make_pair(std::string("game-1"), false));
  EXPECT_EQ(simulator->SecondaryLoads(), (Strings{kInterstitial, kRewarded}));
  EXPECT_FALSE(adapter->IsAdsReady());
}

TEST_F(SecondaryAdapter, OneLoadedPlacementMakesBothReadyUntilAShowEnds) {
  Start(Outcome::Fill, Outcome::NoFill);
  EXPECT_TRUE(ReadyFor(kInterstitial));
  EXPECT_TRUE(ReadyFor(kRewarded));

  // The rewarded placement never loaded, so the network fails its show: reported as completed.
  Show(kRewarded);
  runner.RunFrames(3);
  EXPECT_EQ(journal.Texts(), Strings{"Completed"});
  EXPECT_FALSE(ReadyFor(kInterstitial));
  EXPECT_FALSE(ReadyFor(kRewarded));
  EXPECT_EQ(simulator->SecondaryLoads(), (Strings{kInterstitial, kRewarded, kRewarded}));
}

TEST_F(SecondaryAdapter, ACompletedShowReportsItsStateReloadsThePlacementAndClearsTheFlag) {
  struct Case {
    std::optional<Secondary::ShowCompletionState> completion;
    std::string reported;
  };
  const std::vector<Case> cases{
      {std::nullopt, "Completed"},
      {Secondary::ShowCompletionState::Skipped, "Skipped"},
      {Secondary::ShowCompletionState::Unknown, "Unknown"},
  };
  Secondary::Script::NextInterstitialLoad(Outcome::Fill, 0.0, static_cast<int>(cases.size()));
  Start(Outcome::Fill, Outcome::NoFill);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
    journal.Clear();
    ASSERT_TRUE(ReadyFor(kInterstitial));
    if (c.completion) Secondary::Script::NextShowCompletion(AdKind::Interstitial, *c.completion);
    std::size_t loadsBefore = simulator->SecondaryLoads().size();
    Show(kInterstitial);
    ASSERT_GE(SecondsUntil([&] { return !journal.Texts().empty(); }), 0.0);
    EXPECT_EQ(journal.Texts(), Strings{c.reported});
    EXPECT_FALSE(ReadyFor(kRewarded)) << "right after the show, until the reload answers";
    EXPECT_EQ(simulator->SecondaryLoads().size(), loadsBefore + 1);
    EXPECT_EQ(simulator->SecondaryLoads().back(), kInterstitial);
    runner.RunFrames(3);
    EXPECT_TRUE(ReadyFor(kInterstitial)) << "the reload filled";
  }
}

TEST_F(SecondaryAdapter, AShowWhileNotReadyCompletesInsideTheCallAndStoresNothing) {
  Start(Outcome::NoFill, Outcome::NoFill);
  Show(kInterstitial);
  EXPECT_EQ(journal.Texts(), Strings{"Completed"});
  runner.RunFor(1.0);
  EXPECT_EQ(journal.Texts(), Strings{"Completed"});
  EXPECT_TRUE(simulator->SecondaryShows().empty());
}

TEST_F(SecondaryAdapter, ASecondShowBeforeTheFirstEndsReplacesTheCallback) {
  Start(Outcome::Fill, Outcome::Fill);
  adapter->ShowUnityAd(kInterstitial, [this](AdShowCompletion) { journal.Add("first"); });
  adapter->ShowUnityAd(kRewarded, [this](AdShowCompletion) { journal.Add("second"); });
  ASSERT_GE(SecondsUntil([&] { return !journal.Texts().empty(); }), 0.0);
  runner.RunFor(8.0);
  EXPECT_EQ(journal.Texts(), Strings{"second"});
}

TEST_F(SecondaryAdapter, AFailedLoadSendsOneAnalyticsEventAndOneWarningWithTheExactTexts) {
  Platform::LogCapture log;
  Secondary::Script::NextLoadFailure(AdKind::Interstitial, Secondary::LoadError::Timeout, "took too long");
  Secondary::Script::NextRewardedLoad(Outcome::Fill);
  adapter = std::make_unique<UnityAdsManager>("game-1", true);
  runner.RunFrames(6);

  auto events = AnalyticsEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("\"OnUnityAdsFailedToLoad reason: Interstitial_Android TIMEOUT took too long\""),
            std::string::npos)
      << events[0];
  EXPECT_EQ(log.TextsStartingWith("->>>> "),
            Strings{"->>>> OnUnityAdsFailedToLoad reason : Interstitial_Android TIMEOUT took too long"});
  EXPECT_TRUE(adapter->IsAdsReady()) << "the other placement's load still counts";
  EXPECT_EQ(simulator->SecondaryLoads(), (Strings{kInterstitial, kRewarded})) << "no retry";
}

TEST_F(SecondaryAdapter, AFailedStartIsSilentAndNothingEverBecomesReady) {
  Platform::LogCapture log;
  Secondary::Script::NextInitialization(Secondary::InitOutcome::Fail);
  adapter = std::make_unique<UnityAdsManager>("game-1", true);
  runner.RunFor(1.0);
  EXPECT_FALSE(ReadyFor(kInterstitial));
  EXPECT_TRUE(simulator->SecondaryLoads().empty());
  EXPECT_TRUE(log.TextsStartingWith("->>>>").empty());
  EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(SecondaryAdapter, TheBannerLoadsAtTheBottomCentreShowsAndHides) {
  Start(Outcome::NoFill, Outcome::NoFill);
  Secondary::Script::NextBannerLoad(Outcome::Fill, 0.0, 2);
  adapter->ShowBanner();
  runner.RunFrames(3);
  EXPECT_EQ(simulator->SecondaryBannerPosition(), Secondary::BannerPosition::BottomCenter);
  EXPECT_TRUE(presenter->State().IsBannerShowing(AdNetwork::Secondary));
  adapter->HideBanner();
  runner.RunFrames(2);
  EXPECT_FALSE(presenter->State().IsBannerShowing(AdNetwork::Secondary));
  adapter->ShowBanner();  // hidden, not destroyed: it comes back
  runner.RunFrames(3);
  EXPECT_TRUE(presenter->State().IsBannerShowing(AdNetwork::Secondary));
}

TEST_F(SecondaryAdapter, AFailedBannerLoadIsAWarning) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "->>>> OnLoadBannerFail reason : "};
  Platform::LogCapture log;
  Start(Outcome::NoFill, Outcome::NoFill);
  Secondary::Script::NextLoadFailure(AdKind::Banner, Secondary::LoadError::NoFill, "no banner today");
  adapter->ShowBanner();
  runner.RunFrames(3);
  EXPECT_EQ(log.TextsStartingWith("->>>> OnLoadBannerFail"),
            Strings{"->>>> OnLoadBannerFail reason : no banner today"});
  EXPECT_FALSE(presenter->State().IsBannerShowing(AdNetwork::Secondary));
}

}  // namespace
