// Consent: restored at creation without writing, persisted at once when the consent page
// answers, and carried by every primary request ("npa") and to the secondary network.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/AdsAppFixture.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

using LoomwingMods::Ads::AdsManager;
using Platform::Ads::AdKind;
using Platform::Ads::Outcome;
namespace Primary = Platform::Ads::Primary;

using MetaDataList = std::vector<std::pair<std::string, std::string>>;

class AdsConsent : public Testing::AdsAppFixture {
 protected:
  // Every metadata record the secondary network received, as (category, consent).
  MetaDataList MetaData() const {
    MetaDataList records;
    for (auto& record : simulator->SecondaryMetaData()) {
      records.emplace_back(record.Category(), record.Get("consent").value_or("<none>"));
      EXPECT_EQ(record.Entries().size(), 1u);
    }
    return records;
  }
  // The "npa" extra of every primary request so far; each must carry exactly that one extra.
  std::vector<std::string> NpaOfRequests() const {
    std::vector<std::string> values;
    for (auto& request : simulator->PrimaryRequests()) {
      EXPECT_EQ(request.request.AllExtras().size(), 1u);
      values.push_back(request.request.Extra("npa").value_or("<none>"));
    }
    return values;
  }
  // What the store file on disk holds under `key`, as a fresh start would read it.
  std::optional<std::string> OnDisk(const char* key) const {
    Platform::PreferenceStore disk(data / Platform::PreferenceStore::kFileName);
    if (!disk.HasKey(key)) return std::nullopt;
    return disk.GetString(key);
  }
};

TEST_F(AdsConsent, FirstStartWithAnEmptyStoreAsksForConsentAndAssumesNone) {
  StartAds();
  EXPECT_TRUE(ads->NeedShowConsentPage());
  EXPECT_EQ(ads->AdmobNpa(), "1");
  EXPECT_EQ(MetaData(), (MetaDataList{{"gdpr", "false"}, {"privacy", "false"}}));
  // The first interstitial and rewarded loads went out, both non-personalised.
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Interstitial).size(), 1u);
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Rewarded).size(), 1u);
  EXPECT_EQ(NpaOfRequests(), (std::vector<std::string>{"1", "1"}));
  // Restoring writes nothing.
  EXPECT_FALSE(Prefs().HasKey(AdsManager::IsAdmobNpaKey));
  EXPECT_FALSE(Prefs().HasKey(AdsManager::IsUnityAdsConsentKey));
}

TEST_F(AdsConsent, TheConsentMetaDataGoesOutBeforeTheSecondaryNetworkStarts) {
  BuildAdsManager();
  scene->Start();
  EXPECT_EQ(MetaData().size(), 2u);
  EXPECT_FALSE(simulator->SecondaryStart().has_value());
  runner.RunFor(1.5);
  EXPECT_EQ(simulator->SecondaryStart(), std::make_pair(std::string("game-1"), true));
}

struct StoredConsent {
  std::optional<std::string> admobNpa;
  std::optional<std::string> unityConsent;
  std::string expectedNpa;
  std::string expectedUnityConsent;
};

void PrintTo(const StoredConsent& c, std::ostream* os) {
  *os << c.admobNpa.value_or("<absent>") << " / " << c.unityConsent.value_or("<absent>");
}

class AdsConsentRestore : public Testing::AdsAppFixture, public ::testing::WithParamInterface<StoredConsent> {};

TEST_P(AdsConsentRestore, OnlyTheExactAllowingTextsCountAsConsent) {
  const auto& stored = GetParam();
  if (stored.admobNpa) Prefs().SetString(AdsManager::IsAdmobNpaKey, *stored.admobNpa);
  if (stored.unityConsent) Prefs().SetString(AdsManager::IsUnityAdsConsentKey, *stored.unityConsent);
  Primary::Script::NextInterstitialLoad(Outcome::Fill);
  StartAds();
  ads->ShowBanner();
  runner.Step();
  EXPECT_EQ(ads->AdmobNpa(), stored.expectedNpa);
  auto requests = simulator->PrimaryRequests();
  ASSERT_EQ(requests.size(), 3u);  // interstitial, rewarded, banner
  for (auto& request : requests) {
    SCOPED_TRACE(std::string(Platform::Ads::ToString(request.kind)));
    EXPECT_EQ(request.request.Extra("npa"), stored.expectedNpa);
  }
  auto records = simulator->SecondaryMetaData();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Category(), "gdpr");
  EXPECT_EQ(records[1].Category(), "privacy");
  for (auto& record : records) EXPECT_EQ(record.Get("consent"), stored.expectedUnityConsent);
}

INSTANTIATE_TEST_SUITE_P(StoredTexts, AdsConsentRestore,
                         ::testing::Values(StoredConsent{"0", "true", "0", "true"},
                                           StoredConsent{"1", "false", "1", "false"},
                                           StoredConsent{"", "", "1", "false"},
                                           StoredConsent{"00", "TRUE", "1", "false"},
                                           StoredConsent{" 0", "1", "1", "false"},
                                           StoredConsent{"yes", "yes", "1", "false"},
                                           StoredConsent{std::nullopt, "true", "1", "true"},
                                           StoredConsent{"0", std::nullopt, "0", "false"}));

TEST_F(AdsConsent, TheConsentPageIsNotNeededOnceBothKeysExistWhateverTheirValues) {
  struct Case {
    std::optional<std::string> admobNpa;
    std::optional<std::string> unityConsent;
    bool needed;
  };
  const std::vector<Case> cases{
      {std::nullopt, std::nullopt, true}, {"0", std::nullopt, true}, {std::nullopt, "true", true},
      {"0", "true", false},               {"1", "false", false},    {"odd", "", false},
  };
  BuildAdsManager();
  scene->Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.admobNpa.value_or("<absent>") + " / " + c.unityConsent.value_or("<absent>"));
    Prefs().DeleteAll();
    if (c.admobNpa) Prefs().SetString(AdsManager::IsAdmobNpaKey, *c.admobNpa);
    if (c.unityConsent) Prefs().SetString(AdsManager::IsUnityAdsConsentKey, *c.unityConsent);
    EXPECT_EQ(ads->NeedShowConsentPage(), c.needed);
  }
}

TEST_F(AdsConsent, EachAnswerIsSavedAtOnceAndLaterRequestsCarryIt) {
  StartAds();
  ads->SetIsPersonalizeAdsAdmob(true);
  EXPECT_EQ(OnDisk(AdsManager::IsAdmobNpaKey), "0");
  EXPECT_FALSE(Prefs().HasUnsavedChanges());
  EXPECT_TRUE(ads->NeedShowConsentPage());  // one answer of two

  ads->SetIsPersonalizeAdsUnity(false);
  EXPECT_EQ(OnDisk(AdsManager::IsUnityAdsConsentKey), "false");
  EXPECT_FALSE(Prefs().HasUnsavedChanges());
  EXPECT_FALSE(ads->NeedShowConsentPage());
  EXPECT_EQ(MetaData(),
            (MetaDataList{{"gdpr", "false"}, {"privacy", "false"}, {"gdpr", "false"}, {"privacy", "false"}}));

  ads->SetIsPersonalizeAdsUnity(true);
  ads->SetIsPersonalizeAdsAdmob(false);
  EXPECT_EQ(OnDisk(AdsManager::IsUnityAdsConsentKey), "true");
  EXPECT_EQ(OnDisk(AdsManager::IsAdmobNpaKey), "1");
  EXPECT_EQ(MetaData().back(), std::make_pair(std::string("privacy"), std::string("true")));

  ads->SetIsPersonalizeAdsAdmob(true);
  ads->ShowBanner();
  runner.Step();
  auto banners = PrimaryRequestsOf(AdKind::Banner);
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0].request.Extra("npa"), "0");
}

// An ad keeps the flag it was requested with, so a changed answer (withdrawn later from the
// privacy screen, say) would wait for the next load to count: instead every primary ad there
// is goes out again, with the new flag, and the ones loaded under the old one are gone.
TEST_F(AdsConsent, AChangedPrimaryAnswerRequestsEveryPrimaryAdAgainWithTheNewFlag) {
  Primary::Script::NextInterstitialLoad(Outcome::Fill);
  Primary::Script::NextRewardedLoad(Outcome::Fill);
  StartAds();
  ads->ShowBanner();
  runner.Step();
  ASSERT_EQ(NpaOfRequests(), (std::vector<std::string>{"1", "1", "1"}));

  ads->SetIsPersonalizeAdsAdmob(true);
  runner.Step();
  auto requests = simulator->PrimaryRequests();
  ASSERT_EQ(requests.size(), 6u);
  std::vector<AdKind> kinds;
  for (std::size_t i = 3; i < requests.size(); ++i) {
    kinds.push_back(requests[i].kind);
    EXPECT_EQ(requests[i].request.Extra("npa"), "0");
  }
  EXPECT_EQ(kinds, (std::vector<AdKind>{AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}));

  // The same answer again changes nothing the networks see.
  ads->SetIsPersonalizeAdsAdmob(true);
  runner.Step();
  EXPECT_EQ(simulator->PrimaryRequests().size(), 6u);
}

TEST_F(AdsConsent, TheNextStartRestoresTheAnswersAndSkipsTheConsentPage) {
  StartAds();
  ads->SetIsPersonalizeAdsAdmob(true);
  ads->SetIsPersonalizeAdsUnity(true);
  Restart();
  StartAds();
  EXPECT_FALSE(ads->NeedShowConsentPage());
  EXPECT_EQ(ads->AdmobNpa(), "0");
  EXPECT_EQ(MetaData(), (MetaDataList{{"gdpr", "true"}, {"privacy", "true"}}));
  EXPECT_EQ(NpaOfRequests(), (std::vector<std::string>{"0", "0"}));
}

}  // namespace
