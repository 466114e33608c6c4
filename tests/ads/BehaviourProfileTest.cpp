#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "platform/ads/BehaviourProfile.h"
#include "platform/ads/primary/InterstitialAd.h"
#include "platform/ads/secondary/Advertisement.h"
#include "platform/log/LogCapture.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace {

using namespace Platform::Ads;

TEST(BehaviourProfiles, MembersPresentAreReadAndTheRestKeepTheirDefaults) {
  auto profile = BehaviourProfile::FromJsonText(R"({
    "seed": 42,
    "rewardedCountdownSeconds": 3,
    "primary": { "interstitial": { "fillRate": 0.25, "loadLatencySeconds": 2.5 },
                 "rewarded": { "rewardTiming": "afterClose", "showFailureRate": 0.1 } },
    "secondary": { "initSucceeds": false, "banner": { "fillRate": 0 } }
  })");
  auto defaults = BehaviourProfile::Default();
  EXPECT_EQ(profile.seed, 42u);
  EXPECT_EQ(profile.rewardedCountdownSeconds, 3.0);
  EXPECT_EQ(profile.primary.interstitial.fillRate, 0.25);
  EXPECT_EQ(profile.primary.interstitial.loadLatencySeconds, 2.5);
  EXPECT_EQ(profile.primary.interstitial.showFailureRate, defaults.primary.interstitial.showFailureRate);
  EXPECT_EQ(profile.primary.rewarded.rewardTiming, RewardTiming::AfterClose);
  EXPECT_EQ(profile.primary.rewarded.showFailureRate, 0.1);
  EXPECT_EQ(profile.primary.rewarded.loadLatencySeconds, defaults.primary.rewarded.loadLatencySeconds);
  EXPECT_EQ(profile.primary.banner.loadLatencySeconds, defaults.primary.banner.loadLatencySeconds);
  EXPECT_EQ(profile.primary.initLatencySeconds, defaults.primary.initLatencySeconds);
  EXPECT_FALSE(profile.secondary.initSucceeds);
  EXPECT_EQ(profile.secondary.banner.fillRate, 0.0);
  EXPECT_EQ(profile.For(AdNetwork::Secondary, AdKind::Banner).fillRate, 0.0);
}

TEST(BehaviourProfiles, TextThatIsNotAJsonObjectGivesAWarningAndTheDefaults) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "Ad behaviour profile (text): not "};
  for (const char* text : {"{ \"seed\": ", "[1, 2]", "", "not json"}) {
    SCOPED_TRACE(text);
    Platform::LogCapture log;
    auto profile = BehaviourProfile::FromJsonText(text);
    EXPECT_EQ(profile.seed, BehaviourProfile::Default().seed);
    EXPECT_EQ(profile.primary.interstitial.fillRate, BehaviourProfile::Default().primary.interstitial.fillRate);
    EXPECT_EQ(log.CountStartingWith("Ad behaviour profile (text): not "), 1);
  }
}

TEST(BehaviourProfiles, UnusableMembersAreNamedInAWarningAndKeepTheirValue) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "Ad behaviour profile (text): "};
  struct Case {
    const char* json;
    const char* warning;
  };
  const std::vector<Case> cases{
      {R"({"seed": -1})", "'seed' must be a whole number of 0 or more; keeping 1"},
      {R"({"primary": {"banner": {"fillRate": 1.5}}})",
       "'primary.banner.fillRate' must be a number from 0 to 1; keeping 1"},
      {R"({"primary": {"native": {"loadLatencySeconds": "slow"}}})",
       "'primary.native.loadLatencySeconds' must be a number of seconds, 0 or more; keeping 1"},
      {R"({"primary": {"rewarded": {"rewardTiming": "never"}}})",
       "'primary.rewarded.rewardTiming' must be \"beforeClose\" or \"afterClose\"; keeping \"beforeClose\""},
      {R"({"secondary": {"initSucceeds": "yes"}})", "'secondary.initSucceeds' must be true or false; keeping true"},
      {R"({"secondary": {"native": {}}})", "unknown member 'secondary.native' ignored"},
      {R"({"primary": []})", "'primary' must be an object; ignored"},
      {R"({"colour": "blue"})", "unknown member 'colour' ignored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Platform::LogCapture log;
    auto profile = BehaviourProfile::FromJsonText(c.json);
    EXPECT_TRUE(log.Contains(std::string("Ad behaviour profile (text): ") + c.warning))
        << (log.Lines().empty() ? "no warning" : log.Lines()[0].text);
    EXPECT_EQ(profile.primary.banner.fillRate, 1.0);
    EXPECT_EQ(profile.seed, 1u);
  }
}

TEST(BehaviourProfiles, TheSceneSettingsHoldTheProfileUnderAdBehaviour) {
  auto profile = BehaviourProfile::FromSceneSettings(R"({"catalogue": [], "adBehaviour": {"seed": 9}})");
  EXPECT_EQ(profile.seed, 9u);
  Platform::LogCapture log;
  EXPECT_EQ(BehaviourProfile::FromSceneSettings(R"({"catalogue": []})").seed, 1u);
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(BehaviourProfiles, AFileNamedByTheOverrideVariableIsReadOverTheScenesProfileForTheRun) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "Ad behaviour profile: cannot read "};
  Testing::TempFolder folder;
  folder.Write("profile.json", R"({"primary": {"banner": {"fillRate": 0.5}}})");
  auto path = folder / "profile.json";
  ::setenv(BehaviourProfile::kOverrideVariable, path.c_str(), 1);
  auto profile = BehaviourProfile::ForRun(R"({"adBehaviour": {"seed": 5, "primary": {"banner": {"fillRate": 0.1}}}})");
  EXPECT_EQ(profile.seed, 5u);
  EXPECT_EQ(profile.primary.banner.fillRate, 0.5);

  std::filesystem::remove(path);
  Platform::LogCapture log;
  auto unread = BehaviourProfile::ForRun(R"({"adBehaviour": {"seed": 5}})");
  ::unsetenv(BehaviourProfile::kOverrideVariable);
  EXPECT_EQ(unread.seed, 5u);
  EXPECT_EQ(log.CountStartingWith("Ad behaviour profile: cannot read "), 1);
}

// The outcomes of `loads` interstitial loads and secondary loads under `profile`.
std::vector<bool> Outcomes(const BehaviourProfile& profile, int loads) {
  Testing::AdsFixture fixture(profile);
  fixture.InitializePrimary();
  std::vector<bool> filled;
  for (int i = 0; i < loads; ++i) {
    Primary::InterstitialAd ad("unit");
    ad.LoadAd(Primary::AdRequest{});
    fixture.runner.RunFor(profile.primary.interstitial.loadLatencySeconds + 0.05);
    filled.push_back(ad.IsLoaded());
  }
  return filled;
}

TEST(BehaviourProfiles, TheSameSeedGivesTheSameOutcomesAndFillRatesHold) {
  auto profile = BehaviourProfile::Default();
  profile.primary.interstitial.fillRate = 0.5;
  profile.primary.interstitial.loadLatencySeconds = 0.0;
  profile.seed = 1234;
  auto first = Outcomes(profile, 40);
  auto again = Outcomes(profile, 40);
  EXPECT_EQ(first, again);
  profile.seed = 99;
  EXPECT_NE(Outcomes(profile, 40), first);
  auto fills = std::count(first.begin(), first.end(), true);
  EXPECT_GT(fills, 8);
  EXPECT_LT(fills, 32);

  profile.primary.interstitial.fillRate = 0.0;
  auto none = Outcomes(profile, 5);
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
}

}  // namespace
