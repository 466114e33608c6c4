// The plan of an import: read from the plugin's JSON, asked through the bridge off the main thread,
// and printed by `loomwing-mods inspect`, with the real plugin. Nothing in the game folder changes.
#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <sstream>
#include <thread>

#include "install/ImportCommand.h"
#include "install/InspectCommand.h"
#include "install/ImportPlan.h"
#include "install/InstallFixture.h"
#include "platform/json/Json.h"
#include "platform/scene/MainThread.h"
#include "support/StoredZip.h"

using namespace LoomwingMods::Install;

namespace InstallTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ImportPlanTest, ReadsThePluginsAnswer) {
  const auto plan = ImportPlan::FromJson(
      R"({"file":"a.mcaddon","gameDir":"/g","outcome":"install","pieces":[)"
      R"({"kind":"behavior_pack","name":"A \u00e9","uuid":"u1","version":"1.1.0","minEngineVersion":"1.20.0","action":"replace",)"
      R"("installedVersion":"1.0.0","folder":"behavior_packs/A BP"},)"
      R"({"kind":"world","name":"W","uuid":"","version":"","action":"add","folder":"minecraftWorlds/W"}]})");
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->outcome, ImportPlan::Outcome::Install);
  EXPECT_EQ(plan->gameDir, "/g");
  ASSERT_EQ(plan->pieces.size(), 2u);
  EXPECT_EQ(plan->pieces[0].name, "A \xc3\xa9");
  EXPECT_EQ(plan->pieces[0].installedVersion, "1.0.0");
  EXPECT_EQ(plan->pieces[0].minEngineVersion, "1.20.0");
  EXPECT_EQ(plan->pieces[1].minEngineVersion, "");
  EXPECT_EQ(plan->pieces[1].folder, "minecraftWorlds/W");
  EXPECT_EQ(plan->pieces[1].installedVersion, "");

  struct Case {
    std::string json;
    std::optional<ImportPlan::Outcome> outcome;
    std::string reason;
  };
  const std::vector<Case> cases{
      {R"({"outcome":"installed","pieces":[]})", ImportPlan::Outcome::AlreadyInstalled, ""},
      {R"({"outcome":"refused","reason":"broken archive: x","pieces":[]})", ImportPlan::Outcome::Refused,
       "broken archive: x"},
      {R"({"outcome":"refused"})", ImportPlan::Outcome::Refused, "the add-on installer gave no reason"},
      {R"({"outcome":"maybe"})", std::nullopt, ""},
      {"not json", std::nullopt, ""},
      {"[]", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const auto read = ImportPlan::FromJson(c.json);
    ASSERT_EQ(read.has_value(), c.outcome.has_value()) << c.json;
    if (!read) continue;
    EXPECT_EQ(read->outcome, *c.outcome) << c.json;
    EXPECT_EQ(read->refusal.message, c.reason) << c.json;
  }
}

TEST(ImportPlanTest, PrintableTextEscapesControlCharacters) {
  EXPECT_EQ(PrintableText("a\nb\tc\x07\x7f d"), "a\\nb\\tc\\x07\\x7f d");
  EXPECT_EQ(PrintableText("Caf\xc3\xa9"), "Caf\xc3\xa9");
}

class InspectTest : public InstallFixture {
 protected:
  std::string PackagedPath(std::size_t index) const {
    return std::string(LW_ASSETS_DIR) + "/addons/" + PackagedAddons()[index].modFileName;
  }
  // Asks the bridge and runs frames until its answer has come, then a few more to catch a second one.
  std::vector<ImportPlan> PlansFromBridge(const std::string& path) {
    std::vector<ImportPlan> plans;
    auto onMainThread = std::make_shared<std::atomic<bool>>(true);
    Bridge().InspectMod(path, "", [&plans, onMainThread](const ImportPlan& plan) {
      if (!Platform::MainThread::IsCurrent()) *onMainThread = false;
      plans.push_back(plan);
    });
    EXPECT_TRUE(RunFramesUntil([&] { return !plans.empty(); }));
    for (int frame = 0; frame < 3; ++frame) runner.Step();
    EXPECT_TRUE(*onMainThread);
    return plans;
  }
};

TEST_F(InspectTest, TheBridgeDeliversOnePlanOnTheMainThread) {
  const auto plans = PlansFromBridge(PackagedPath(2));
  ASSERT_EQ(plans.size(), 1u);
  EXPECT_EQ(plans[0].outcome, ImportPlan::Outcome::Install);
  std::vector<std::string> folders;
  for (const auto& piece : plans[0].pieces) folders.push_back(piece.action + " " + piece.folder);
  EXPECT_THAT(folders, ElementsAre("add behavior_packs/Dragon Flight BP", "add resource_packs/Dragon Flight RP"));
  EXPECT_TRUE(std::filesystem::is_empty(GameFolder()));

  const auto missing = PlansFromBridge((game.Path() / "absent.mcpack").string());
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].outcome, ImportPlan::Outcome::Refused);
  EXPECT_THAT(missing[0].refusal.message, HasSubstr("the add-on file does not exist"));
}

class InspectCommandTest : public InstallFixture {
 protected:
  struct Result {
    int code;
    std::string out;
    std::string err;
  };
  Result Inspect(const std::string& file, const std::filesystem::path& gameFolder = {}, bool terminal = false,
                 bool check = false, bool json = false) {
    std::ostringstream out;
    std::ostringstream err;
    CommandInput input{{file}, gameFolder.empty() ? GameFolder() : gameFolder, game.Path() / "data", out, err};
    input.terminal = terminal;
    input.check = check;
    input.json = json;
    const int code = RunInspectCommand(input);
    return {code, out.str(), err.str()};
  }
  std::string PackagedPath(std::size_t index) const {
    return std::string(LW_ASSETS_DIR) + "/addons/" + PackagedAddons()[index].modFileName;
  }
};

TEST_F(InspectCommandTest, PrintsThePlanAndExitsWithItsOutcome) {
  auto fresh = Inspect(PackagedPath(2), {}, true);
  EXPECT_EQ(fresh.code, 0) << fresh.err;
  EXPECT_EQ(fresh.out, "Would install loomwing_dragon_flight.mcaddon into " + GameFolder().string() + ":\n"
                       "ACTION  FOLDER                                    KIND           NAME              VERSION  INSTALLED\n"
                       "add     behavior_packs/loomwing_dragon_flight BP  behavior pack  Dragon Flight BP  1.1.0\n"
                       "add     resource_packs/loomwing_dragon_flight RP  resource pack  Dragon Flight RP  1.1.0\n");
  EXPECT_TRUE(std::filesystem::is_empty(GameFolder()));

  std::ostringstream ignored;
  ASSERT_EQ(RunImportCommand(CommandInput{{PackagedPath(2)}, GameFolder(), game.Path() / "data", ignored, ignored,
                                          std::chrono::seconds(30)}),
            0);
  auto installed = Inspect(PackagedPath(2));
  EXPECT_EQ(installed.code, 0);
  // not on a terminal: the rows only
  EXPECT_EQ(installed.out, "installed  behavior_packs/loomwing_dragon_flight BP  behavior pack  Dragon Flight BP  1.1.0  1.1.0\n"
                           "installed  resource_packs/loomwing_dragon_flight RP  resource pack  Dragon Flight RP  1.1.0  1.1.0\n");

  game.Write("broken.mcpack", "plain text");
  auto refused = Inspect((game.Path() / "broken.mcpack").string());
  EXPECT_EQ(refused.code, 1);
  EXPECT_THAT(refused.err, HasSubstr("Would not install broken.mcpack: broken archive: broken.mcpack"));

  const auto noGame = game.Path() / "nowhere" / "com.mojang";
  auto missingGame = Inspect(PackagedPath(0), noGame);
  EXPECT_EQ(missingGame.code, 1);
  EXPECT_THAT(missingGame.err, HasSubstr("the game was not found: " + noGame.string() + " does not exist"));
  EXPECT_FALSE(std::filesystem::exists(noGame.parent_path()));
}

// A resource pack whose mob names a geometry nobody has, and which needs a newer game.
std::map<std::string, std::string> FaultyPack() {
  return {
      {"manifest.json", R"({"format_version": 2, "header": {"name": "Odd", "uuid": "1b2c3d4e-5f6a-4b7c-8d9e-0f1a2b3c4d5e",
        "version": [1, 0, 0], "min_engine_version": [1, 99, 0]},
        "modules": [{"type": "resources", "uuid": "2b2c3d4e-5f6a-4b7c-8d9e-0f1a2b3c4d5e", "version": [1, 0, 0]}]})"},
      {"entity/odd.entity.json", R"({"format_version": "1.10.0", "minecraft:client_entity": {"description": {
        "identifier": "minecraft:odd", "geometry": {"default": "geometry.loomwing.nowhere"}}}})"},
  };
}

// --check adds what the game would find broken, against the installed game where the game
// folder's launcher has one, else against the bundled index; it never changes the exit status.
TEST_F(InspectCommandTest, CheckSaysWhatTheGameWouldFindBrokenAndAgainstWhat) {
  const auto odd = game.Path() / "odd.mcpack";
  Testing::WriteStoredZip(odd, FaultyPack());
  const auto rows = Inspect(odd.string(), {}, false, true);
  EXPECT_EQ(rows.code, 0) << rows.err;
  EXPECT_THAT(rows.out, HasSubstr("\nodd.mcpack/entity/odd.entity.json  minecraft:odd names geometry geometry.loomwing.nowhere,"
                                  " which neither the add-on nor the game's packs 1.26.40.5 has\n"));
  EXPECT_THAT(rows.out, HasSubstr("  Odd 1.0.0 needs the game 1.99.0 or newer (its min_engine_version); the newest game this"
                                  " check knows is 1.26.40: the game refuses the pack\n"));

  const auto clean = Inspect(PackagedPath(2), {}, true, true);
  EXPECT_EQ(clean.code, 0) << clean.err;
  EXPECT_THAT(clean.out, HasSubstr("\nChecked against the bundled index of the game's packs 1.26.40.5 (no installed game was"
                                   " found beside " + GameFolder().string() + "): nothing the game would find broken\n"));

  // a launcher's data folder with a downloaded version of the game beside the game folder
  const auto launcher = game.Path() / "mcpelauncher";
  const auto vanilla = launcher / "versions" / "1.26.50.2" / "assets" / "resource_packs" / "vanilla";
  std::filesystem::create_directories(vanilla / "models");
  std::filesystem::create_directories(launcher / "games" / "com.mojang");
  game.Write("mcpelauncher/versions/1.26.50.2/assets/resource_packs/vanilla/manifest.json", FaultyPack()["manifest.json"]);
  const auto installed = Inspect(odd.string(), launcher / "games" / "com.mojang", true, true);
  EXPECT_THAT(installed.out, HasSubstr("Checked against the game's own packs of 1.26.50.2 (installed in " +
                                       (launcher / "versions" / "1.26.50.2").string() + "):\n"));
  EXPECT_THAT(installed.out, HasSubstr("the installed game is 1.26.50"));

  const auto json = Platform::Json::Document::Parse(Inspect(odd.string(), {}, false, true, true).out);
  ASSERT_TRUE(json);
  const auto check = json->Root()["check"];
  EXPECT_EQ(check["outcome"].String(), "checked");
  EXPECT_EQ(check["facts"]["source"].String(), "index");
  EXPECT_EQ(check["findings"].Size(), 2u);
  EXPECT_EQ(check["findings"].At(0)["file"].String(), "odd.mcpack/entity/odd.entity.json");
  const auto unasked = Platform::Json::Document::Parse(Inspect(odd.string(), {}, false, false, true).out);
  ASSERT_TRUE(unasked);
  EXPECT_EQ(unasked->Root()["check"]["outcome"].String(), "skipped");
}

}  // namespace
}  // namespace InstallTests
