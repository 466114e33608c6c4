#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "platform/ads/primary/AdLoader.h"
#include "platform/ads/primary/BannerView.h"
#include "platform/ads/primary/InterstitialAd.h"
#include "platform/ads/primary/RewardedAd.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "support/ExpectLog.h"

namespace {

using namespace Platform::Ads;
using namespace Platform::Ads::Primary;
using Testing::Journal;

// One primary ad object of any kind, its events written to a journal.
class AdProbe {
 public:
  AdProbe(AdKind kind, Journal& journal) : kind_(kind), journal_(journal) {
    auto failed = [this](const LoadAdError& error) { journal_.Add("failed " + error.CodeName()); };
    switch (kind) {
      case AdKind::Banner:
        banner_ = std::make_unique<BannerView>("banner-unit", AdSize::Banner, AdPosition::Bottom);
        banner_->OnAdLoaded.AddListener([this] { journal_.Add("loaded"); }).Release();
        banner_->OnAdFailedToLoad.AddListener(failed).Release();
        banner_->OnAdClosed.AddListener([this] { journal_.Add("closed"); }).Release();
        break;
      case AdKind::Interstitial:
        interstitial_ = std::make_unique<InterstitialAd>("interstitial-unit");
        Watch(*interstitial_, failed);
        break;
      case AdKind::Rewarded:
        rewarded_ = std::make_unique<RewardedAd>("rewarded-unit");
        Watch(*rewarded_, failed);
        rewarded_->OnUserEarnedReward.AddListener([this](const Reward& reward) {
          journal_.Add("reward " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
        }).Release();
        break;
      case AdKind::Native:
        loader_ = std::make_unique<AdLoader>("native-unit", true);
        loader_->OnNativeAdLoaded.AddListener([this](const std::shared_ptr<NativeAd>&) { journal_.Add("loaded"); })
            .Release();
        loader_->OnAdFailedToLoad.AddListener(failed).Release();
        break;
    }
  }

  void Load(const AdRequest& request = {}) {
    if (banner_) banner_->LoadAd(request);
    if (interstitial_) interstitial_->LoadAd(request);
    if (rewarded_) rewarded_->LoadAd(request);
    if (loader_) loader_->LoadAd(request);
  }
  void Show() {
    if (interstitial_) interstitial_->Show();
    if (rewarded_) rewarded_->Show();
  }
  bool IsLoaded() const { return interstitial_ ? interstitial_->IsLoaded() : rewarded_->IsLoaded(); }
  void Destroy() {
    if (banner_) banner_->Destroy();
    if (interstitial_) interstitial_->Destroy();
    if (rewarded_) rewarded_->Destroy();
    loader_.reset();
  }
  AdKind Kind() const { return kind_; }

 private:
  template <class Ad, class Failed>
  void Watch(Ad& ad, Failed failed) {
    ad.OnAdLoaded.AddListener([this] { journal_.Add("loaded"); }).Release();
    ad.OnAdFailedToLoad.AddListener(failed).Release();
    ad.OnAdClosed.AddListener([this] { journal_.Add("closed"); }).Release();
    ad.OnAdFailedToShow.AddListener([this](const AdError& error) { journal_.Add("failedToShow " + error.CodeName()); })
        .Release();
  }

  AdKind kind_;
  Journal& journal_;
  std::unique_ptr<BannerView> banner_;
  std::unique_ptr<InterstitialAd> interstitial_;
  std::unique_ptr<RewardedAd> rewarded_;
  std::unique_ptr<AdLoader> loader_;
};

class PrimaryNetwork : public ::testing::Test, public Testing::AdsFixture {
 protected:
  Journal journal;
};

TEST_F(PrimaryNetwork, LoadsBeforeInitializationHasCompletedFailWithAClearError) {
  MobileAds::Initialize([](InitializationStatus) {});  // started, not completed
  for (AdKind kind : kAllAdKinds) {
    SCOPED_TRACE(std::string(ToString(kind)));
    journal.Clear();
    AdProbe probe(kind, journal);
    LoadAdError error;
    probe.Load();
    runner.Step();
    EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"failed NOT_INITIALIZED"}));
  }
  EXPECT_FALSE(MobileAds::IsInitialized());
}

TEST_F(PrimaryNetwork, TheNotInitializedErrorSaysWhatToDo) {
  InterstitialAd ad("unit");
  std::string message;
  ad.OnAdFailedToLoad.AddListener([&](const LoadAdError& error) { message = error.ToString(); }).Release();
  ad.LoadAd(AdRequest{});
  runner.Step();
  EXPECT_NE(message.find("NOT_INITIALIZED: MobileAds::Initialize has not completed"), std::string::npos) << message;
}

TEST_F(PrimaryNetwork, InitializationCompletesAfterItsLatencyAndLateCallersAreCalledToo) {
  Script::NextInitialization(0.5);
  MobileAds::Initialize([&](InitializationStatus status) { journal.Add(status.ready ? "first" : "not ready"); });
  runner.RunFor(0.4);
  EXPECT_FALSE(MobileAds::IsInitialized());
  EXPECT_TRUE(journal.Texts().empty());
  runner.RunFor(0.2);
  EXPECT_TRUE(MobileAds::IsInitialized());
  MobileAds::Initialize([&](InitializationStatus) { journal.Add("late"); });
  runner.Step();
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"first", "late"}));
}

TEST_F(PrimaryNetwork, EachKindReportsItsScriptedOutcomeOnlyOnceItsLatencyHasPassed) {
  struct Case {
    Outcome outcome;
    std::string reported;
  };
  const std::vector<Case> cases{
      {Outcome::Fill, "loaded"},
      {Outcome::NoFill, "failed NO_FILL"},
      {Outcome::Error, "failed INTERNAL_ERROR"},
  };
  InitializePrimary();
  for (AdKind kind : kAllAdKinds) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(ToString(kind)) + " -> " + c.reported);
      journal.Clear();
      AdProbe probe(kind, journal);
      Script::NextLoad(kind, c.outcome, 0.5);
      probe.Load();
      runner.RunFor(0.4);
      EXPECT_TRUE(journal.Texts().empty());
      runner.RunFor(0.2);
      EXPECT_EQ(journal.Texts(), (std::vector<std::string>{c.reported}));
    }
  }
}

TEST_F(PrimaryNetwork, EveryRequestIsRecordedWithItsExtras) {
  InitializePrimary();
  AdProbe probe(AdKind::Rewarded, journal);
  AdRequest request;
  request.AddExtra("npa", "0").AddExtra("npa", "1");
  probe.Load(request);
  auto requests = simulator->PrimaryRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, AdKind::Rewarded);
  EXPECT_EQ(requests[0].adUnitId, "rewarded-unit");
  EXPECT_EQ(requests[0].request.Extra("npa"), "1");
  EXPECT_EQ(requests[0].request.AllExtras().size(), 1u);
  EXPECT_EQ(requests[0].request.Extra("other"), std::nullopt);
}

TEST_F(PrimaryNetwork, AFullScreenAdIsSpentByItsShowAndASecondShowFails) {
  InitializePrimary();
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    SCOPED_TRACE(std::string(ToString(kind)));
    journal.Clear();
    AdProbe probe(kind, journal);
    Script::NextLoad(kind, Outcome::Fill);
    probe.Load();
    runner.Step();
    EXPECT_TRUE(probe.IsLoaded());
    probe.Show();
    EXPECT_FALSE(probe.IsLoaded());
    probe.Show();
    runner.Step();
    EXPECT_TRUE(presenter.IsFullScreenShowing());
    EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"loaded", "failedToShow AD_REUSED"}));
    presenter.CloseNow();
    runner.Step();
    EXPECT_EQ(journal.Texts().back(), "closed");
  }
  EXPECT_EQ(presenter.FullScreenHistory().size(), 2u);
}

TEST_F(PrimaryNetwork, ShowFailuresAreReportedAndCoverNothing) {
  struct Case {
    std::string name;
    std::function<void(AdProbe&)> prepare;
    std::string reported;
  };
  const std::vector<Case> cases{
      {"not loaded yet", [](AdProbe&) {}, "failedToShow AD_NOT_READY"},
      {"load failed",
       [&](AdProbe& probe) {
         Script::NextLoad(probe.Kind(), Outcome::NoFill);
         probe.Load();
         runner.Step();
       },
       "failedToShow AD_NOT_READY"},
      {"the network fails the show",
       [&](AdProbe& probe) {
         Script::NextLoad(probe.Kind(), Outcome::Fill);
         Script::NextShow(probe.Kind(), ShowOutcome::Fail);
         probe.Load();
         runner.Step();
       },
       "failedToShow INTERNAL_ERROR"},
  };
  InitializePrimary();
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(ToString(kind)) + ": " + c.name);
      journal.Clear();
      AdProbe probe(kind, journal);
      c.prepare(probe);
      probe.Show();
      runner.Step();
      EXPECT_EQ(journal.Texts().back(), c.reported);
      EXPECT_FALSE(simulator->IsFullScreenShowing());
    }
  }
}

TEST_F(PrimaryNetwork, AnAdShownWhileAnotherCoversTheAppFails) {
  InitializePrimary();
  AdProbe first(AdKind::Interstitial, journal);
  AdProbe second(AdKind::Rewarded, journal);
  Script::NextLoad(AdKind::Interstitial, Outcome::Fill);
  Script::NextLoad(AdKind::Rewarded, Outcome::Fill);
  first.Load();
  second.Load();
  runner.Step();
  presenter.KeepOpen();
  first.Show();
  runner.Step();
  second.Show();
  runner.Step();
  EXPECT_EQ(journal.Texts().back(), "failedToShow AD_ALREADY_SHOWING");
  EXPECT_EQ(presenter.FullScreenHistory().size(), 1u);
}

TEST_F(PrimaryNetwork, ALoadedBannerIsOnScreenUntilDestroyed) {
  InitializePrimary();
  BannerView banner("banner-unit", AdSize::Banner, AdPosition::Bottom);
  Script::NextBannerLoad(Outcome::Fill, 0.3);
  banner.LoadAd(AdRequest{});
  runner.RunFor(0.2);
  EXPECT_FALSE(presenter.State().IsBannerShowing(AdNetwork::Primary));
  runner.RunFor(0.2);
  EXPECT_EQ(presenter.State().Banner(AdNetwork::Primary), AdSize::Banner);
  EXPECT_EQ(AdSize::Banner, (AdSize{320, 50}));
  banner.Destroy();
  banner.Destroy();
  runner.Step();
  EXPECT_FALSE(presenter.State().IsAnyBannerShowing());
}

TEST_F(PrimaryNetwork, ABannerDestroyedWhileLoadingNeverAppears) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning,
                              "Primary ad network: LoadAd on a destroyed banner; ignored"};
  InitializePrimary();
  auto banner = std::make_unique<BannerView>("banner-unit", AdSize::Banner, AdPosition::Bottom);
  banner->OnAdLoaded.AddListener([&] { journal.Add("loaded"); }).Release();
  banner->OnAdFailedToLoad.AddListener([&](const LoadAdError&) { journal.Add("failed"); }).Release();
  Script::NextBannerLoad(Outcome::Fill, 0.5);
  banner->LoadAd(AdRequest{});
  runner.RunFor(0.2);
  banner->Destroy();
  runner.RunFor(1.0);
  EXPECT_FALSE(presenter.State().IsBannerShowing(AdNetwork::Primary));
  EXPECT_TRUE(journal.Texts().empty());
  banner->LoadAd(AdRequest{});  // a destroyed banner stays destroyed
  runner.RunFor(2.0);
  EXPECT_FALSE(presenter.State().IsBannerShowing(AdNetwork::Primary));
  EXPECT_TRUE(journal.Texts().empty());
}

TEST_F(PrimaryNetwork, ReplacingABannerKeepsTheStripUpAndClosingIsReported) {
  InitializePrimary();
  AdProbe first(AdKind::Banner, journal);
  AdProbe second(AdKind::Banner, journal);
  Script::NextBannerLoad(Outcome::Fill, 0.0, 2);
  first.Load();
  runner.Step();
  second.Load();
  first.Destroy();
  runner.Step();
  EXPECT_TRUE(presenter.State().IsBannerShowing(AdNetwork::Primary));
  Script::CloseBanner();
  runner.Step();
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"loaded", "loaded", "closed"}));
}

TEST_F(PrimaryNetwork, TheRewardComesBeforeOrAfterTheCloseAsScriptedAndOnlyWhenWatchedToTheEnd) {
  struct Case {
    RewardTiming timing;
    double closeAfterSeconds;  // the countdown is 5 s
    std::vector<std::string> events;
  };
  const std::vector<Case> cases{
      {RewardTiming::BeforeClose, 6.0, {"loaded", "reward coins 10", "closed"}},
      {RewardTiming::AfterClose, 6.0, {"loaded", "closed", "reward coins 10"}},
      {RewardTiming::BeforeClose, 2.0, {"loaded", "closed"}},
      {RewardTiming::AfterClose, 2.0, {"loaded", "closed"}},
  };
  InitializePrimary();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.timing)) + " closed after " + std::to_string(c.closeAfterSeconds));
    journal.Clear();
    AdProbe probe(AdKind::Rewarded, journal);
    Script::NextRewardedLoad(Outcome::Fill);
    Script::NextRewardTiming(c.timing);
    presenter.CloseAfter(c.closeAfterSeconds);
    probe.Load();
    runner.Step();
    probe.Show();
    runner.Step();
    ASSERT_TRUE(presenter.IsFullScreenShowing());
    EXPECT_EQ(presenter.State().CurrentFullScreen()->countdownSeconds, 5.0);
    runner.RunFor(c.closeAfterSeconds + 0.1);
    EXPECT_FALSE(presenter.IsFullScreenShowing());
    EXPECT_EQ(journal.Texts(), c.events);
  }
}

TEST_F(PrimaryNetwork, TheProfileDecidesTheRewardTimingWhenNothingIsScripted) {
  auto profile = BehaviourProfile::Default();
  profile.primary.rewarded.rewardTiming = RewardTiming::AfterClose;
  profile.rewardedCountdownSeconds = 1.0;
  simulator.reset();
  simulator = std::make_unique<AdSimulator>(*scene, presenter, profile);
  InitializePrimary();
  AdProbe probe(AdKind::Rewarded, journal);
  probe.Load();
  runner.RunFor(profile.primary.rewarded.loadLatencySeconds + 0.05);
  probe.Show();
  runner.RunFor(2.0);
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"loaded", "closed", "reward coins 10"}));
}

TEST_F(PrimaryNetwork, EveryEventArrivesOnTheSdkThreadNeverOnTheMainThread) {
  Script::NextInitialization(0.1);
  MobileAds::Initialize([&](InitializationStatus) { journal.Add("initialized"); });
  AdProbe early(AdKind::Interstitial, journal);
  early.Load();
  runner.RunFor(0.2);
  std::vector<std::unique_ptr<AdProbe>> probes;
  for (AdKind kind : kAllAdKinds) {
    probes.push_back(std::make_unique<AdProbe>(kind, journal));
    Script::NextLoad(kind, kind == AdKind::Native ? Outcome::NoFill : Outcome::Fill, 0.1);
    probes.back()->Load();
  }
  runner.RunFor(0.2);
  probes[1]->Show();  // interstitial
  runner.RunFor(1.0);
  probes[2]->Show();  // rewarded
  probes[1]->Show();  // spent
  runner.RunFor(7.0);
  Script::CloseBanner();
  runner.Step();

  auto entries = journal.Entries();
  ASSERT_GE(entries.size(), 10u);
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.what);
    EXPECT_FALSE(entry.onMainThread);
    EXPECT_EQ(entry.thread, simulator->PrimarySdkThreadId());
  }
}

TEST_F(PrimaryNetwork, WhatAHandlerPostsToTheMainThreadRunsOnTheNextFrame) {
  InitializePrimary();
  InterstitialAd ad("unit");
  std::uint64_t loadedInFrame = 0;
  std::uint64_t postedRanInFrame = 0;
  ad.OnAdLoaded.AddListener(
      [&] { Platform::MainThreadDispatcher::Post([&] { postedRanInFrame = scene->FrameCount(); }); }).Release();
  Script::NextInterstitialLoad(Outcome::Fill, 0.25);
  ad.LoadAd(AdRequest{});
  ASSERT_TRUE(runner.RunUntil([&] { return ad.IsLoaded(); }, 1.0));
  loadedInFrame = scene->FrameCount();
  runner.Step();
  EXPECT_EQ(postedRanInFrame, loadedInFrame + 1);
}

TEST_F(PrimaryNetwork, ADestroyedAdReportsNothingMore) {
  InitializePrimary();
  for (AdKind kind : kAllAdKinds) {
    SCOPED_TRACE(std::string(ToString(kind)));
    journal.Clear();
    AdProbe probe(kind, journal);
    Script::NextLoad(kind, Outcome::Fill, 0.5);
    probe.Load();
    runner.RunFor(0.2);
    probe.Destroy();
    runner.RunFor(1.0);
    EXPECT_TRUE(journal.Texts().empty());
  }
}

TEST_F(PrimaryNetwork, ANewLoadSupersedesOneStillLoading) {
  InitializePrimary();
  AdProbe probe(AdKind::Native, journal);
  Script::NextNativeLoad(Outcome::NoFill, 1.0);
  Script::NextNativeLoad(Outcome::Fill, 0.2);
  probe.Load();
  probe.Load();
  runner.RunFor(2.0);
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"loaded"}));
}

TEST_F(PrimaryNetwork, ALoaderBuiltForNoFormatAndAnEmptyUnitIdFailAsInvalidRequests) {
  InitializePrimary();
  AdLoader loader("native-unit", false);
  InterstitialAd unnamed("");
  loader.OnAdFailedToLoad.AddListener([&](const LoadAdError& e) { journal.Add("loader " + e.CodeName()); }).Release();
  unnamed.OnAdFailedToLoad.AddListener([&](const LoadAdError& e) { journal.Add("unnamed " + e.CodeName()); }).Release();
  loader.LoadAd(AdRequest{});
  unnamed.LoadAd(AdRequest{});
  runner.Step();
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"loader INVALID_REQUEST", "unnamed INVALID_REQUEST"}));
}

}  // namespace

namespace {

TEST_F(PrimaryNetwork, FreeDeliveryStillDeliversOnTheSdkThreadWithoutHoldingTheFrame) {
  simulator->SetDelivery(AdSimulator::Delivery::Free);
  InitializePrimary();
  AdProbe probe(AdKind::Interstitial, journal);
  Script::NextInterstitialLoad(Outcome::Fill);
  probe.Load();
  runner.Step();
  ASSERT_TRUE(simulator->WaitForPrimaryEvents());
  auto entries = journal.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].what, "loaded");
  EXPECT_FALSE(entries[0].onMainThread);
}

}  // namespace
