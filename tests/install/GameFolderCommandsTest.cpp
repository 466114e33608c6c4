// What is installed and changes to it, with the real plugin: the answers read from its JSON, the
// bridge answering once on the main thread, and the list / worlds / remove / enable commands.
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "install/GameFolderAnswer.h"
#include "install/GameFolderCommands.h"
#include "install/ImportCommand.h"
#include "install/InstallFixture.h"
#include "platform/scene/MainThread.h"

namespace InstallTests {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kWolvesBp = "6ef49711-7a84-4b52-a12f-4db975ec1bb1";
constexpr const char* kWolvesRp = "d835b19b-9433-4040-aa13-a2841c33d5ba";

TEST(GameFolderAnswerTest, ReadsThePluginsAnswers) {
  const auto listed = GameFolderAnswer::FromJson(
      R"({"outcome":"done","gameDir":"/g","packs":[{"kind":"behavior_pack","name":"A","uuid":"u1","version":"1.1.0",)"
      R"("folder":"behavior_packs/A"}],"worlds":[{"folder":"w1","name":"Castle","packs":["u1"]}]})");
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->outcome, GameFolderAnswer::Outcome::Done);
  ASSERT_EQ(listed->packs.size(), 1u);
  EXPECT_EQ(listed->packs[0].folder, "behavior_packs/A");
  ASSERT_EQ(listed->worlds.size(), 1u);
  EXPECT_THAT(listed->worlds[0].packs, ElementsAre("u1"));

  struct Case {
    std::string json;
    std::optional<GameFolderAnswer::Outcome> outcome;
    std::string reason;
  };
  const std::vector<Case> cases{
      {R"({"outcome":"unchanged","world":{"folder":"w","name":"W"},"changed":[]})", GameFolderAnswer::Outcome::Unchanged, ""},
      {R"({"outcome":"refused","reason":"no world is named X"})", GameFolderAnswer::Outcome::Refused, "no world is named X"},
      {R"({"outcome":"refused"})", GameFolderAnswer::Outcome::Refused, "the add-on installer gave no reason"},
      {R"({"outcome":"perhaps"})", std::nullopt, ""},
      {"[1]", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const auto read = GameFolderAnswer::FromJson(c.json);
    ASSERT_EQ(read.has_value(), c.outcome.has_value()) << c.json;
    if (!read) continue;
    EXPECT_EQ(read->outcome, *c.outcome) << c.json;
    EXPECT_EQ(read->refusal.message, c.reason) << c.json;
  }
}

class GameFolderCommandsTest : public InstallFixture {
 protected:
  struct Result {
    int code;
    std::string out;
    std::string err;
  };
  using Command = int (*)(const CommandInput&);

  // The words after the command's name, as the command line hands them over.
  Result Run(Command command, const std::vector<std::string>& words, fs::path gameFolder = {}) {
    std::ostringstream out;
    std::ostringstream err;
    CommandInput input{{}, gameFolder.empty() ? GameFolder() : gameFolder, game.Path() / "data", out, err};
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i] == "--world" && i + 1 < words.size()) {
        input.world = words[++i];
      } else if (words[i] == "--from-worlds") {
        input.fromWorlds = true;
      } else {
        input.operands.push_back(words[i]);
      }
    }
    const int code = command(input);
    return {code, out.str(), err.str()};
  }
  std::string Wolves() const { return std::string(LW_ASSETS_DIR) + "/addons/loomwing_loyal_wolves.mcaddon"; }
  void ImportWolves() {
    std::ostringstream ignored;
    ASSERT_EQ(RunImportCommand(CommandInput{{Wolves()}, GameFolder(), game.Path() / "data", ignored, ignored,
                                            std::chrono::seconds(30)}), 0);
  }
  fs::path World(const std::string& folder, const std::string& name) {
    const fs::path world = GameFolder() / "minecraftWorlds" / folder;
    fs::create_directories(world / "db");
    std::ofstream(world / "levelname.txt") << name;
    std::ofstream(world / "level.dat") << "level";
    return world;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(GameFolderCommandsTest, ListEnableAndRemoveAnAddOn) {
  fs::create_directories(GameFolder());
  EXPECT_THAT(Run(RunListCommand, {}).out, HasSubstr("No packs are installed"));
  ImportWolves();
  const fs::path castle = World("c1", "Castle");

  auto list = Run(RunListCommand, {});
  EXPECT_EQ(list.code, 0) << list.err;
  EXPECT_THAT(list.out, HasSubstr(std::string("  behavior pack  Loyal Wolves BP  1.1.0  ") + kWolvesBp +
                                  "  behavior_packs/loomwing_loyal_wolves BP\n"));
  EXPECT_THAT(Run(RunWorldsCommand, {}).out, HasSubstr("  Castle  (folder c1, 0 packs on)"));

  auto enabled = Run(RunEnableCommand, {Wolves(), "--world", "Castle"});
  EXPECT_EQ(enabled.code, 0) << enabled.err;
  EXPECT_THAT(enabled.out, HasSubstr("Turned on in Castle:"));
  EXPECT_THAT(enabled.out, HasSubstr("Close the world in the game first"));
  EXPECT_THAT(Read(castle / "world_behavior_packs.json"), HasSubstr(kWolvesBp));
  EXPECT_THAT(Read(castle / "world_resource_packs.json"), HasSubstr(kWolvesRp));
  EXPECT_THAT(Run(RunEnableCommand, {kWolvesBp, "--world", "c1"}).out, HasSubstr("Already on in Castle"));
  EXPECT_EQ(Read(castle / "level.dat"), "level");

  auto removed = Run(RunRemoveCommand, {kWolvesBp, kWolvesRp, "--from-worlds"});
  EXPECT_EQ(removed.code, 0) << removed.err;
  EXPECT_THAT(removed.out, HasSubstr("taken out of the world Castle"));
  EXPECT_THAT(Read(castle / "world_behavior_packs.json"), Not(HasSubstr(kWolvesBp)));
  EXPECT_TRUE(fs::is_empty(GameFolder() / "behavior_packs"));
  EXPECT_TRUE(fs::is_empty(GameFolder() / "resource_packs"));
}

// Usage errors (exit 2) are the command line's: see its table of bad input.
TEST_F(GameFolderCommandsTest, RefusalsExitWithOne) {
  fs::create_directories(GameFolder());
  World("c1", "Castle");
  struct Case {
    Command command;
    std::vector<std::string> arguments;
    int code;
    std::string err;
  };
  const std::vector<Case> cases{
      {RunRemoveCommand, {kWolvesBp}, 1, std::string("Not removed: no installed pack is ") + kWolvesBp},
      {RunEnableCommand, {Wolves(), "--world", "Castle"}, 1, "Loyal Wolves BP 1.1.0 is not installed; import"},
      {RunEnableCommand, {kWolvesBp, "--world", "Nowhere"}, 1, "Not turned on: no world is named Nowhere"},
  };
  for (const auto& c : cases) {
    const auto result = Run(c.command, c.arguments);
    EXPECT_EQ(result.code, c.code) << c.err;
    EXPECT_THAT(result.err, HasSubstr(c.err));
  }
  const auto noGame = game.Path() / "nowhere";
  const auto missing = Run(RunListCommand, {}, noGame);
  EXPECT_EQ(missing.code, 1);
  EXPECT_THAT(missing.err, HasSubstr("the game was not found: "));
}

TEST_F(GameFolderCommandsTest, TheBridgeAnswersOnceOnTheMainThread) {
  fs::create_directories(GameFolder());
  ImportWolves();
  World("c1", "Castle");
  std::vector<GameFolderAnswer> answers;
  auto onMainThread = std::make_shared<std::atomic<bool>>(true);
  auto record = [&answers, onMainThread](const GameFolderAnswer& answer) {
    if (!Platform::MainThread::IsCurrent()) *onMainThread = false;
    answers.push_back(answer);
  };
  Bridge().EnablePacks("Castle", {kWolvesBp}, record);
  ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 1; }));
  Bridge().ListWorlds(record);
  ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 2; }));
  Bridge().RemovePacks({kWolvesBp}, true, record);
  ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 3; }));
  Bridge().ListPacks(record);
  ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 4; }));
  for (int frame = 0; frame < 3; ++frame) runner.Step();
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(*onMainThread);
  EXPECT_THAT(answers[0].changed, ElementsAre(kWolvesBp));
  ASSERT_EQ(answers[1].worlds.size(), 1u);
  EXPECT_THAT(answers[1].worlds[0].packs, ElementsAre(kWolvesBp));
  EXPECT_EQ(answers[2].outcome, GameFolderAnswer::Outcome::Done);
  ASSERT_EQ(answers[3].packs.size(), 1u);
  EXPECT_EQ(answers[3].packs[0].uuid, kWolvesRp);
}

}  // namespace
}  // namespace InstallTests
