// What is installed and changes to it, with the real plugin: the answers read from its JSON, the
// bridge answering once on the main thread, and the list / worlds / remove / enable / disable
// commands in their human form, as JSON, and as refusals.
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <sstream>

#include "install/GameFolderAnswer.h"
#include "install/GameFolderCommands.h"
#include "install/HistoryCommands.h"
#include "install/ImportCommand.h"
#include "install/InspectCommand.h"
#include "install/InstallFixture.h"
#include "platform/json/Json.h"
#include "platform/scene/MainThread.h"

using namespace LoomwingMods::Install;

namespace InstallTests {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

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
  Result Run(Command command, const std::vector<std::string>& words, bool terminal = false, fs::path gameFolder = {}) {
    std::ostringstream out;
    std::ostringstream err;
    CommandInput input{{}, gameFolder.empty() ? GameFolder() : gameFolder, game.Path() / "data", out, err};
    input.terminal = terminal;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i] == "--world" && i + 1 < words.size()) {
        input.world = words[++i];
      } else if (words[i] == "--from-worlds") {
        input.fromWorlds = true;
      } else if (words[i] == "--force") {
        input.force = true;
      } else if (words[i] == "--json") {
        input.json = true;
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
  fs::path World(const std::string& folder, const std::string& name, int playedMinutesAgo = 0) {
    const fs::path world = GameFolder() / "minecraftWorlds" / folder;
    fs::create_directories(world / "db");
    std::ofstream(world / "levelname.txt") << name;
    std::ofstream(world / "level.dat") << "level";
    fs::last_write_time(world / "level.dat", fs::file_time_type::clock::now() - std::chrono::minutes(playedMinutesAgo));
    return world;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The wolves installed and on in Castle; Farm names a pack that is not installed.
  void WolvesOnInCastle() {
    ImportWolves();
    World("c1", "Castle", 5);
    const fs::path farm = World("f1", "Farm", 10);
    std::ofstream(farm / "world_behavior_packs.json") << R"([{"pack_id": ")" << kGone << R"(", "version": [1, 0, 0]}])";
    ASSERT_EQ(Run(RunEnableCommand, {kWolvesBp, "--world", "Castle"}).code, 0);
  }
  static constexpr const char* kGone = "0bad0bad-0000-4000-8000-000000000000";
  // Every file of the game folder as the game sees it (no history, no lock), with its bytes.
  std::map<std::string, std::string> GameView() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(GameFolder())) {
      const std::string path = fs::relative(entry.path(), GameFolder()).string();
      if (path.starts_with(".loomwing-")) continue;
      files[path] = entry.is_directory() ? "folder" : Read(entry.path());
    }
    return files;
  }
  static std::size_t Lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }
};

// Names with spaces stay one cell: every column is as wide as its widest cell, and the header
// row (with the title above it) comes only on a terminal; a script reads rows only.
TEST_F(GameFolderCommandsTest, TheHumanFormIsAlignedColumnsWithHeadersOnlyOnATerminal) {
  EXPECT_EQ(Run(RunListCommand, {}, true).out, "No packs are installed in " + GameFolder().string() + "\n");
  EXPECT_EQ(Run(RunListCommand, {}).out, "");
  WolvesOnInCastle();
  const std::string bp = std::string(kWolvesBp), rp = std::string(kWolvesRp);
  const std::string rows = "behavior pack  Loyal Wolves BP  1.2.0  " + bp + "  behavior_packs/loomwing_loyal_wolves BP\n"
                           "resource pack  Loyal Wolves RP  1.2.0  " + rp + "  resource_packs/loomwing_loyal_wolves RP\n";
  struct Case {
    Command command;
    std::vector<std::string> words;
    bool terminal;
    std::string out;
  };
  const std::vector<Case> cases{
      {RunListCommand, {}, false, rows},
      {RunListCommand, {}, true, "Installed in " + GameFolder().string() + ":\n"
                                 "KIND           NAME             VERSION  UUID                                  FOLDER\n"
                                 "behavior pack  Loyal Wolves BP  1.2.0    " + bp + "  behavior_packs/loomwing_loyal_wolves BP\n"
                                 "resource pack  Loyal Wolves RP  1.2.0    " + rp + "  resource_packs/loomwing_loyal_wolves RP\n"},
      {RunWorldsCommand, {}, false, "Castle  c1  2  0\nFarm    f1  1  1\n"},
      {RunWorldsCommand, {}, true, "Worlds in " + GameFolder().string() +
                                       ", played last first (ON: packs turned on, MISSING: of them not installed):\n"
                                       "NAME    FOLDER  ON  MISSING\nCastle  c1      2   0\nFarm    f1      1   1\n"},
      {RunEnableCommand, {kWolvesBp, "--world", "Castle"}, false, ""},
      {RunEnableCommand, {kWolvesBp, "--world", "Castle"}, true, "Already on in Castle: nothing changed\n"},
      {RunDisableCommand, {Wolves(), "--world", "Castle"}, false,
       bp + "  Loyal Wolves BP 1.2.0\n" + rp + "  Loyal Wolves RP 1.2.0\n"},
      {RunEnableCommand, {kWolvesBp, "--world", "Farm"}, true,
       "Turned on in Farm:\nUUID                                  PACK\n" + bp + "  Loyal Wolves BP 1.2.0\n" + rp +
           "  Loyal Wolves RP 1.2.0\nClose the world in the game first if it is open; it loads the packs when it opens.\n"},
  };
  for (const auto& c : cases) {
    const auto result = Run(c.command, c.words, c.terminal);
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
  }
}

// A behavior pack turned on brings the resource pack its manifest depends on; what needs a pack
// keeps it unless forced; a world that lists a removed pack shows it missing.
TEST_F(GameFolderCommandsTest, DependenciesAreFollowedBothWaysAndForceGoesPastThem) {
  WolvesOnInCastle();
  const fs::path castle = GameFolder() / "minecraftWorlds/c1";
  EXPECT_THAT(Read(castle / "world_resource_packs.json"), HasSubstr(kWolvesRp));
  struct Case {
    Command command;
    std::vector<std::string> words;
    int code;
    std::string err;  // the one line on standard error, "" for none
  };
  const std::string needs = "Loyal Wolves BP 1.2.0 (behavior_packs/loomwing_loyal_wolves BP)";
  const std::vector<Case> cases{
      {RunDisableCommand, {kWolvesRp, "--world", "Castle"}, 1,
       "Not turned off: " + needs + " stays on in Castle and needs it; the game folder was left as it was"
       " (--force turns them off all the same)\n"},
      {RunRemoveCommand, {kWolvesRp}, 1,
       "Not removed: " + needs + " needs Loyal Wolves RP 1.2.0 (resource_packs/loomwing_loyal_wolves RP); it is on in"
       " Castle; the game folder was left as it was (--force removes them all the same)\n"},
      {RunRemoveCommand, {kWolvesBp}, 1,
       "Not removed: Loyal Wolves BP 1.2.0 (behavior_packs/loomwing_loyal_wolves BP) is on in Castle; the game folder was"
       " left as it was (--force removes them all the same)\n"},
      {RunDisableCommand, {kWolvesRp, "--world", "Castle", "--force"}, 0, ""},
      {RunRemoveCommand, {kWolvesRp, "--force"}, 0, ""},
      {RunEnableCommand, {kWolvesBp, "--world", "Farm"}, 1,
       "Not turned on: Loyal Wolves BP 1.2.0 needs a pack that is not installed: " + std::string(kWolvesRp) +
           " 1.2.0; the game folder was left as it was\n"},
      {RunEnableCommand, {kWolvesBp, "--world", "Farm", "--force"}, 0,
       "Turned on without what it needs and is not installed: " + std::string(kWolvesRp) + " 1.2.0\n"},
  };
  for (const auto& c : cases) {
    const auto result = Run(c.command, c.words);
    EXPECT_EQ(result.code, c.code) << c.err;
    EXPECT_EQ(result.err, c.err);
  }
  EXPECT_THAT(Read(castle / "world_resource_packs.json"), Not(HasSubstr(kWolvesRp)));
  EXPECT_EQ(Run(RunWorldsCommand, {}).out, "Castle  c1  1  0\nFarm    f1  2  1\n");
  EXPECT_EQ(Read(castle / "level.dat"), "level");
}

// Usage errors (exit 2) are the command line's: see its table of bad input. Each refusal is one
// line on standard error and nothing on standard output.
TEST_F(GameFolderCommandsTest, RefusalsAreOneLineAndExitWithOne) {
  World("c1", "Castle");
  struct Case {
    Command command;
    std::vector<std::string> arguments;
    std::string err;
    fs::path gameFolder = {};
  };
  const std::vector<Case> cases{
      {RunRemoveCommand, {kWolvesBp}, std::string("Not removed: no installed pack is ") + kWolvesBp},
      {RunEnableCommand, {Wolves(), "--world", "Castle"}, "Not turned on: Loyal Wolves BP 1.2.0 is not installed; import"},
      {RunEnableCommand, {kWolvesBp, "--world", "Nowhere"}, "Not turned on: no world is named Nowhere"},
      {RunDisableCommand, {kWolvesBp, "--world", "Nowhere"}, "Not turned off: no world is named Nowhere"},
      {RunListCommand, {}, "Cannot list the packs: the game was not found: ", game.Path() / "nowhere"},
      {RunWorldsCommand, {}, "Cannot list the worlds: the game was not found: ", game.Path() / "nowhere"},
  };
  for (const auto& c : cases) {
    const auto result = Run(c.command, c.arguments, false, c.gameFolder);
    EXPECT_EQ(result.code, 1) << c.err;
    EXPECT_THAT(result.err, StartsWith(c.err));
    EXPECT_EQ(Lines(result.err), 1u) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

// --json: one object on standard output, whatever the outcome; a refusal is still its line on
// standard error.
TEST_F(GameFolderCommandsTest, EveryCommandAnswersOneJsonObject) {
  WolvesOnInCastle();
  const auto refused = Platform::Json::Document::Parse(Run(RunDisableCommand, {kWolvesRp, "--world", "Castle", "--json"}).out);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->Root()["neededBy"].At(0)["uuid"].String(), kWolvesBp);
  EXPECT_EQ(refused->Root()["onIn"].At(0)["name"].String(), "Castle");
  // The reason by its stable name, with its parameters, added at the end of the object.
  EXPECT_EQ(refused->Root()["code"].String(), "needed_in_world");
  EXPECT_EQ(refused->Root()["params"]["world"].String(), "Castle");
  EXPECT_EQ(refused->Root()["params"]["count"].String(), "1");
  struct Case {
    Command command;
    std::vector<std::string> words;
    std::string outcome;
    std::vector<std::string> members;  // sorted; the object begins with "outcome"
  };
  const std::vector<std::string> change{"changed", "gameDir", "missing", "neededBy", "onIn", "outcome", "world"};
  const std::vector<std::string> refusedChange{"changed", "code",   "gameDir", "missing", "neededBy",
                                               "onIn",    "outcome", "params", "reason",  "world"};
  const std::vector<Case> cases{
      {RunListCommand, {"--json"}, "done", {"gameDir", "outcome", "packs"}},
      {RunWorldsCommand, {"--json"}, "done", {"gameDir", "outcome", "worlds"}},
      {RunEnableCommand, {kWolvesBp, "--world", "Castle", "--json"}, "unchanged", change},
      {RunEnableCommand, {kWolvesBp, "--world", "Nowhere", "--json"}, "refused", refusedChange},
      {RunDisableCommand, {kWolvesRp, "--world", "Castle", "--json"}, "refused", refusedChange},
      {RunDisableCommand, {kWolvesBp, kWolvesRp, "--world", "Castle", "--json"}, "done", change},
      {RunRemoveCommand, {kWolvesBp, kWolvesRp, "--json"}, "done", {"gameDir", "neededBy", "onIn", "outcome", "packs", "worlds"}},
      {RunInspectCommand, {Wolves(), "--json"}, "install", {"check", "file", "gameDir", "outcome", "pieces", "worlds"}},
      {RunImportCommand, {Wolves(), "--json"}, "done", {"files", "gameDir", "outcome"}},
      {RunHistoryCommand, {"--json"}, "done", {"changes", "gameDir", "maxBytes", "maxChanges", "outcome"}},
      {RunUndoCommand, {"99", "--json"}, "refused",
       {"code", "gameDir", "neededBy", "onIn", "outcome", "params", "reason", "undo", "undone"}},
      // last: it undoes the import above
      {RunUndoCommand, {"--json"}, "done", {"gameDir", "neededBy", "onIn", "outcome", "undo", "undone"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.front());
    const auto result = Run(c.command, c.words);
    EXPECT_EQ(result.code, c.outcome == "refused" ? 1 : 0) << result.err;
    EXPECT_EQ(Lines(result.out), 1u) << result.out;
    const auto document = Platform::Json::Document::Parse(result.out);
    ASSERT_TRUE(document) << result.out;
    EXPECT_EQ(document->Root()["outcome"].String(), c.outcome);
    EXPECT_EQ(document->Root().Keys(), c.members);
    EXPECT_THAT(result.out, StartsWith("{\"outcome\":"));
    if (c.outcome == "refused") {
      EXPECT_THAT(result.out, testing::MatchesRegex(".*,\"code\":\"[a-z_]+\",\"params\":\\{[^{}]*\\}\\}\n?"));
    }
    EXPECT_EQ(Lines(result.err), c.outcome == "refused" ? 1u : 0u) << result.err;
  }
  ImportWolves();
  const auto listed = Platform::Json::Document::Parse(Run(RunListCommand, {"--json"}).out);
  ASSERT_TRUE(listed);
  const auto bp = listed->Root()["packs"].At(0);
  EXPECT_EQ(bp["uuid"].String(), kWolvesBp);
  EXPECT_EQ(bp["dependencies"].At(0)["uuid"].String(), kWolvesRp);
  const auto worlds = Platform::Json::Document::Parse(Run(RunWorldsCommand, {"--json"}).out);
  ASSERT_TRUE(worlds);
  EXPECT_EQ(worlds->Root()["worlds"].At(1)["missing"].At(0).String(), kGone);
}

// history lists what changed, newest first, and whether each can be undone; undo puts the
// newest back, refuses one a later change depends on, and two undos leave the folder as it was.
TEST_F(GameFolderCommandsTest, HistoryListsTheChangesAndUndoPutsThemBack) {
  World("c1", "Castle");
  const auto start = GameView();
  ImportWolves();
  ASSERT_EQ(Run(RunEnableCommand, {kWolvesBp, "--world", "Castle"}).code, 0);

  const auto terminal = Run(RunHistoryCommand, {}, true);
  EXPECT_EQ(terminal.code, 0) << terminal.err;
  EXPECT_THAT(terminal.out, StartsWith("Changes to " + GameFolder().string() + ", newest first (the history keeps the"
                                       " last 20 and up to 1 GiB of packs they replaced or removed):\n"
                                       "ID  WHEN              KIND    WHAT"));
  EXPECT_THAT(terminal.out, HasSubstr("  enable  Castle                         Loyal Wolves BP 1.2.0 on, Loyal Wolves RP"
                                      " 1.2.0 on        Castle  can be undone\n"));
  EXPECT_THAT(terminal.out, HasSubstr("  import  loomwing_loyal_wolves.mcaddon  Loyal Wolves BP 1.2.0 added, Loyal Wolves"
                                      " RP 1.2.0 added          cannot be undone now\n"));
  const auto rows = Run(RunHistoryCommand, {}).out;
  EXPECT_EQ(Lines(rows), 2u) << rows;
  EXPECT_THAT(rows, StartsWith("2  "));

  const auto refused = Run(RunUndoCommand, {"1"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.err, "Not undone: change 2 changed the same packs or worlds after change 1; undo it first; the game"
                         " folder was left as it was\n");
  const auto undone = Run(RunUndoCommand, {}, true);
  EXPECT_EQ(undone.code, 0) << undone.err;
  EXPECT_EQ(undone.out, "Undid change 2 (enable Castle) in " + GameFolder().string() + ":\n"
                        "PACK             FROM   TO\n"
                        "Loyal Wolves BP  1.2.0  none\n"
                        "Loyal Wolves RP  1.2.0  none\n"
                        "The lists of Castle are as they were before it.\n");
  EXPECT_EQ(Run(RunUndoCommand, {}).out, "Loyal Wolves BP  1.2.0  none\nLoyal Wolves RP  1.2.0  none\n");
  EXPECT_EQ(GameView(), start);

  const auto history = Platform::Json::Document::Parse(Run(RunHistoryCommand, {"--json"}).out);
  ASSERT_TRUE(history);
  const auto changes = history->Root()["changes"];
  ASSERT_EQ(changes.Size(), 4u);
  EXPECT_EQ(changes.At(0)["kind"].String(), "undo");
  EXPECT_EQ(changes.At(0)["what"].String(), "1");
  EXPECT_EQ(changes.At(3)["undoneBy"].Int(), 4);
  EXPECT_EQ(changes.At(3)["packs"].At(0)["to"].String(), "1.2.0");
  EXPECT_THAT(changes.At(3)["time"].String(), testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z"));
  EXPECT_FALSE(changes.At(3)["undoable"].Bool());
  EXPECT_EQ(Run(RunUndoCommand, {}).err, "Not undone: there is no change to undo; the game folder was left as it was\n");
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
  Bridge().RemovePacks({kWolvesBp}, true, false, record);
  ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 3; }));
  Bridge().ListPacks(record);
  ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 4; }));
  for (int frame = 0; frame < 3; ++frame) runner.Step();
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(*onMainThread);
  // the behavior pack needs its resource pack: both are turned on
  EXPECT_THAT(answers[0].changed, ElementsAre(kWolvesBp, kWolvesRp));
  ASSERT_EQ(answers[1].worlds.size(), 1u);
  EXPECT_THAT(answers[1].worlds[0].packs, ElementsAre(kWolvesBp, kWolvesRp));
  EXPECT_EQ(answers[2].outcome, GameFolderAnswer::Outcome::Done);
  ASSERT_EQ(answers[3].packs.size(), 1u);
  EXPECT_EQ(answers[3].packs[0].uuid, kWolvesRp);
}

}  // namespace
}  // namespace InstallTests
