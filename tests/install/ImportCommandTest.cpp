// The command-line import: `loomwing-mods import FILE... [--game-dir DIR]`, with the real plugin.
// (Its words are checked by the program's command line; see tests/app/CommandLineTest.cpp.)
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "install/ImportCommand.h"
#include "install/InstallFixture.h"

using namespace LoomwingMods::Install;

namespace InstallTests {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;

class ImportCommandTest : public InstallFixture {
 protected:
  struct Result {
    int code;
    std::string out;
    std::string err;
  };
  // The time-out bounds a lost report; an import takes well under a second.
  Result Run(const std::vector<std::string>& files, bool terminal = false) {
    std::ostringstream out;
    std::ostringstream err;
    CommandInput input{files, GameFolder(), GameFolder().parent_path() / "data", out, err, std::chrono::seconds(30)};
    input.terminal = terminal;
    const int code = RunImportCommand(input);
    return {code, out.str(), err.str()};
  }
  std::string PackagedPath(std::size_t index) const {
    return std::string(LW_ASSETS_DIR) + "/addons/" + PackagedAddons()[index].modFileName;
  }
};

TEST_F(ImportCommandTest, ImportsAnAddonAndSaysWhereItWent) {
  auto first = Run({PackagedPath(2)}, true);
  EXPECT_EQ(first.code, 0) << first.err;
  // Named after the file's stem, the save name the command passes.
  EXPECT_EQ(first.out, "Installed into " + GameFolder().string() + ":\n"
                       "FILE                            ACTION  FOLDER\n"
                       "loomwing_dragon_flight.mcaddon  added   behavior_packs/loomwing_dragon_flight BP\n"
                       "loomwing_dragon_flight.mcaddon  added   resource_packs/loomwing_dragon_flight RP\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(GameFolder() / "behavior_packs" / "loomwing_dragon_flight BP" / "manifest.json"));

  auto again = Run({PackagedPath(2)});
  EXPECT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(again.out, "loomwing_dragon_flight.mcaddon  unchanged\n");
}

// An update lists its new version in the worlds that have the packs on, and says which.
TEST_F(ImportCommandTest, AnUpdateSaysWhichWorldsNowNameTheNewVersions) {
  const std::string bp = "e320e2e8-c916-42b3-ae90-f40dd060c40d";  // the packaged Dragon Flight BP, 1.1.0
  const auto old = GameFolder() / "behavior_packs/Dragon Flight BP";
  std::filesystem::create_directories(old);
  std::ofstream(old / "manifest.json") << R"({"format_version": 2, "header": {"name": "Dragon Flight BP", "uuid": ")" << bp
                                       << R"(", "version": [0, 9, 0]}, "modules": [{"type": "data", "uuid": )"
                                       << R"("00000000-0000-4000-8000-000000000001", "version": [1, 0, 0]}]})";
  const auto world = GameFolder() / "minecraftWorlds/c1";
  std::filesystem::create_directories(world);
  std::ofstream(world / "levelname.txt") << "Castle";
  std::ofstream(world / "world_behavior_packs.json") << R"([{"pack_id": ")" << bp << R"(", "version": [0, 9, 0]}])";
  auto result = Run({PackagedPath(2)});
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_THAT(result.out, ContainsRegex("loomwing_dragon_flight.mcaddon +replaced +behavior_packs/Dragon Flight BP\n"));
  EXPECT_THAT(result.out, ContainsRegex("loomwing_dragon_flight.mcaddon +updated +minecraftWorlds/c1 \\(Castle, to the new versions\\)\n"));
  std::ifstream list(world / "world_behavior_packs.json");
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(list), {}), HasSubstr("[1, 1, 0]"));
}

TEST_F(ImportCommandTest, ARelativePathIsMadeAbsolute) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(std::string(LW_ASSETS_DIR) + "/addons");
  auto result = Run({PackagedAddons()[0].modFileName});
  std::filesystem::current_path(previous);
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("added  resource_packs/loomwing_glowing_ores"));
}

TEST_F(ImportCommandTest, ARefusalPrintsThePluginsMessageAndChangesNothing) {
  game.Write("broken.mcpack", "plain text");
  struct Case {
    std::string file;
    std::string message;
  };
  const std::vector<Case> cases{
      {(game.Path() / "broken.mcpack").string(), "Not installed: broken.mcpack: broken archive: broken.mcpack is not a valid zip file"},
      {(game.Path() / "missing.mcpack").string(), "Not installed: missing.mcpack: the add-on file does not exist"},
  };
  for (const auto& c : cases) {
    auto result = Run({c.file});
    EXPECT_EQ(result.code, 1) << c.file;
    EXPECT_THAT(result.err, HasSubstr(c.message));
    EXPECT_THAT(result.out, IsEmpty());
  }
  EXPECT_FALSE(std::filesystem::exists(GameFolder() / "behavior_packs"));
  EXPECT_FALSE(std::filesystem::exists(GameFolder() / "resource_packs"));
}

TEST_F(ImportCommandTest, SeveralFilesAreEachTriedAndReported) {
  game.Write("broken.mcpack", "plain text");
  auto result = Run({PackagedPath(0), (game.Path() / "broken.mcpack").string(), PackagedPath(2)});
  EXPECT_EQ(result.code, 1) << "one file was not installed";
  EXPECT_THAT(result.err, HasSubstr("Not installed: broken.mcpack: broken archive"));
  EXPECT_THAT(result.out, ContainsRegex(PackagedAddons()[0].modFileName + " +added +resource_packs/"));
  EXPECT_THAT(result.out, ContainsRegex("loomwing_dragon_flight.mcaddon +added +behavior_packs/"));
}

}  // namespace
}  // namespace InstallTests
