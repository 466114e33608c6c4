// The command-line import: `loomwing-mods import FILE [--game-dir DIR]`, with the real plugin.
#include <gmock/gmock.h>

#include <sstream>

#include "install/ImportCommand.h"
#include "install/InstallFixture.h"

namespace InstallTests {
namespace {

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
  Result Run(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunImportCommand(arguments, out, err, std::chrono::seconds(30));
    return {code, out.str(), err.str()};
  }
  std::string PackagedPath(std::size_t index) const {
    return std::string(LW_ASSETS_DIR) + "/addons/" + PackagedAddons()[index].modFileName;
  }
};

TEST_F(ImportCommandTest, ImportsAnAddonAndSaysWhereItWent) {
  auto first = Run({PackagedPath(2), "--game-dir", GameFolder().string()});
  EXPECT_EQ(first.code, 0) << first.err;
  EXPECT_THAT(first.out, HasSubstr("Installed loomwing_dragon_flight.mcaddon into " + GameFolder().string()));
  // Named after the file's stem, the save name the command passes.
  EXPECT_THAT(first.out, HasSubstr("added     behavior_packs/loomwing_dragon_flight BP"));
  EXPECT_THAT(first.out, HasSubstr("added     resource_packs/loomwing_dragon_flight RP"));
  EXPECT_TRUE(std::filesystem::is_regular_file(GameFolder() / "behavior_packs" / "loomwing_dragon_flight BP" / "manifest.json"));

  auto again = Run({"--game-dir=" + GameFolder().string(), PackagedPath(2)});
  EXPECT_EQ(again.code, 0) << again.err;
  EXPECT_THAT(again.out, HasSubstr("Already installed"));
}

TEST_F(ImportCommandTest, ARelativePathIsMadeAbsolute) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(std::string(LW_ASSETS_DIR) + "/addons");
  auto result = Run({PackagedAddons()[0].modFileName, "--game-dir", GameFolder().string()});
  std::filesystem::current_path(previous);
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("added     resource_packs/loomwing_glowing_ores"));
}

TEST_F(ImportCommandTest, ARefusalPrintsThePluginsMessageAndChangesNothing) {
  game.Write("broken.mcpack", "plain text");
  struct Case {
    std::string file;
    std::string message;
  };
  const std::vector<Case> cases{
      {(game.Path() / "broken.mcpack").string(), "Not installed: broken archive: broken.mcpack is not a valid zip file"},
      {(game.Path() / "missing.mcpack").string(), "Not installed: the add-on file does not exist"},
  };
  for (const auto& c : cases) {
    auto result = Run({c.file, "--game-dir", GameFolder().string()});
    EXPECT_EQ(result.code, 1) << c.file;
    EXPECT_THAT(result.err, HasSubstr(c.message));
    EXPECT_THAT(result.out, IsEmpty());
  }
  EXPECT_FALSE(std::filesystem::exists(GameFolder() / "behavior_packs"));
  EXPECT_FALSE(std::filesystem::exists(GameFolder() / "resource_packs"));
}

TEST_F(ImportCommandTest, UsageErrorsPrintTheUsage) {
  const std::vector<std::vector<std::string>> cases{
      {}, {"a.mcpack", "b.mcpack"}, {"--bogus", "a.mcpack"}, {"a.mcpack", "--game-dir"}, {"a.mcpack", "--game-dir="}};
  for (const auto& arguments : cases) {
    auto result = Run(arguments);
    EXPECT_EQ(result.code, 2) << testing::PrintToString(arguments);
    EXPECT_THAT(result.err, HasSubstr("usage: loomwing-mods import FILE [--game-dir DIR]"));
  }
  auto help = Run({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_THAT(help.out, HasSubstr("usage: loomwing-mods import FILE"));
}

TEST_F(ImportCommandTest, TheProgramsArgumentsStartWithTheCommand) {
  std::string program = "loomwing-mods";
  std::string other = "export";
  char* argv[] = {program.data(), other.data(), nullptr};
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunImportCommand(2, argv), 2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("usage:"));
}

}  // namespace
}  // namespace InstallTests
