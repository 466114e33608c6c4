// The whole install journey of a first-time user, end to end, through real taps in virtual
// time with the real plugin: consent, loading, main menu, every language, catalogue,
// description, watch-ad popup and a test rewarded ad, automatic and manual install, review,
// help and privacy policy.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "main/Tour.h"
#include "main/TourFolder.h"
#include "platform/json/Json.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using LoomwingMods::App::RunTour;
using LoomwingMods::App::TourOptions;

bool Contains(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

TEST(Journey, AFirstTimeUserInstallsAnAddOnBothWays) {
  Testing::ExpectLog keysInUse{Platform::Log::Level::Warning, "->> AdmobKeys: {"};
  Testing::TempFolder out;
  TourOptions options;
  options.outFolder = out.Path() / "tour";
  options.assetsRoot = LW_ASSETS_DIR;
  options.addonId = 2;  // Dragon Flight: a behavior pack and a resource pack
  // The folder of an earlier tour, where the user has since put a file of their own.
  std::string problem;
  auto earlier = LoomwingMods::App::TourFolder::Claim(options.outFolder, problem);
  ASSERT_TRUE(earlier) << problem;
  fs::create_directories(earlier->Entry("com.mojang") / "behavior_packs" / "Old Pack");
  out.Write("tour/my notes.txt", "mine");
  auto result = RunTour(options);

  for (auto& failure : result.failures) ADD_FAILURE() << failure;
  EXPECT_TRUE(Contains(result.installedFolders, "behavior_packs/Dragon Flight BP"));
  EXPECT_TRUE(Contains(result.installedFolders, "resource_packs/Dragon Flight RP"));
  EXPECT_TRUE(fs::exists(result.gameFolder / "behavior_packs/Dragon Flight BP/manifest.json"));
  ASSERT_EQ(result.openedFiles.size(), 1u);
  EXPECT_EQ(fs::path(result.openedFiles[0]), fs::absolute(options.outFolder / "data/addons/loomwing_dragon_flight.mcaddon"));
  EXPECT_TRUE(fs::exists(result.openedFiles[0]));
  EXPECT_EQ(result.finalScreen, "MainMenu");
  EXPECT_TRUE(fs::exists(options.outFolder / "summary.txt"));
  // The second manual install finds a newer version in the game folder: the plugin refuses,
  // and the result screen says so in the player's words, the plugin's own behind Details.
  ASSERT_EQ(result.answersShown.size(), 3u);
  EXPECT_NE(result.answersShown[0].find("Installed!"), std::string::npos) << result.answersShown[0];
  // The newer version follows the packaged one, so only the words around it are fixed.
  EXPECT_NE(result.answersShown[1].find("The game already has a newer version ("), std::string::npos)
      << result.answersShown[1];
  EXPECT_NE(result.answersShown[1].find(") of \u201c" "Dragon Flight BP\u201d"), std::string::npos) << result.answersShown[1];
  EXPECT_EQ(result.answersShown[1].find("is already installed"), std::string::npos) << "the plugin's words wait behind Details";
  // In Russian, with the plugin's own words opened beneath.
  EXPECT_NE(result.answersShown[2].find("В игре уже есть более новая версия ("), std::string::npos) << result.answersShown[2];
  EXPECT_NE(result.answersShown[2].find(") набора «Dragon Flight BP»"), std::string::npos) << result.answersShown[2];
  EXPECT_NE(result.answersShown[2].find(") of Dragon Flight BP is already installed"), std::string::npos)
      << result.answersShown[2];
  // The install screen stated the version the packaged add-on's behavior pack declares.
  std::ifstream in(fs::path(LW_CONTENT_DIR) / "loomwing_dragon_flight/DragonFlightBP/manifest.json");
  const auto manifest = Platform::Json::Document::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(manifest);
  const auto version = manifest->Root()["header"]["version"];
  const std::string declared = version.IsString() ? version.String()
                                                  : std::to_string(version.At(0).Int()) + "." + std::to_string(version.At(1).Int()) +
                                                        "." + std::to_string(version.At(2).Int());
  EXPECT_NE(result.installFacts.find("Add-on version: " + declared), std::string::npos) << result.installFacts;
  EXPECT_TRUE(fs::exists(options.outFolder / "01_consent.png"));
  EXPECT_EQ(out.Read("tour/my notes.txt"), "mine");
  EXPECT_FALSE(fs::exists(result.gameFolder / "behavior_packs" / "Old Pack")) << "what the earlier tour made is cleared";

  // What the run left in the preference store.
  Platform::PreferenceStore prefs(options.outFolder / "data" / Platform::PreferenceStore::kFileName);
  EXPECT_EQ(prefs.GetString("IsAdmobNpa"), "0");
  EXPECT_EQ(prefs.GetString("IsUnityAdsConsent"), "true");
  EXPECT_EQ(prefs.GetInt("sound", -1), 1);
  EXPECT_EQ(prefs.GetString("language"), "English");
  EXPECT_TRUE(prefs.HasKey("AdmobKeys"));
}

}  // namespace
