// The program's command line, run for real: what each bad input answers, and what good ones ask for.
#include "main/CommandLine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using LoomwingMods::App::CommandLine;
using LoomwingMods::App::ProgramRequest;
using testing::HasSubstr;

using AppTests::RunProgram;

struct BadInput {
  const char* name;
  std::vector<std::string> words;
  const char* says;  // part of the one line on standard error
};

std::ostream& operator<<(std::ostream& out, const BadInput& c) { return out << c.name; }

class BadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, ExitsWithTwoAndOneLineOnStandardError) {
  Testing::TempFolder folder;
  folder.Write("holiday.png", "photo");
  std::filesystem::create_directories(folder / "mine");
  folder.Write("mine/notes.txt", "mine");
  const auto run = RunProgram(folder, GetParam().words);
  EXPECT_EQ(run.code, 2) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_THAT(run.err, HasSubstr(GetParam().says));
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(folder.Read("mine/notes.txt"), "mine") << "a refused run touches nothing of the user's";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    testing::Values(BadInput{"UnknownOption", {"--bogus"}, "--bogus"},
                    BadInput{"SecondsNotANumber", {"--headless", "abc"}, "'abc' is not a number of seconds"},
                    BadInput{"SecondsNegative", {"--headless", "-1"}, "--headless"},
                    BadInput{"SecondsTooMany", {"--headless", "1e9"}, "is not between"},
                    BadInput{"UnknownLanguage", {"--tour", "--language", "Klingon"}, "'Klingon' is not one of"},
                    BadInput{"MissingValue", {"--tour", "--out"}, "--out"},
                    BadInput{"EmptyFolder", {"--data-dir", ""}, "empty folder name"},
                    BadInput{"TwoModes", {"--window", "--tour"}, "choose one"},
                    BadInput{"FileWithTour", {"dragon.mcaddon", "--tour"}, "does not go with --tour"},
                    BadInput{"TwoFiles", {"a.mcaddon", "b.mcaddon"}, "b.mcaddon"},
                    BadInput{"VerboseAndQuiet", {"--verbose", "--quiet"}, "choose one"},
                    BadInput{"ImportWithoutFile", {"import"}, "loomwing-mods import: FILE is required"},
                    BadInput{"ImportUnknownOption", {"import", "a.mcpack", "--bogus"}, "--bogus"},
                    BadInput{"InspectTwoFiles", {"inspect", "a.mcpack", "b.mcpack"}, "loomwing-mods inspect"},
                    BadInput{"EnableWithoutWorld", {"enable", "some-uuid"}, "--world is required"},
                    BadInput{"RemoveWithoutPack", {"remove"}, "UUID|FOLDER is required"},
                    BadInput{"ListWithAnOperand", {"list", "extra"}, "extra"},
                    BadInput{"WorldsWithAWorld", {"worlds", "--world", "x"}, "--world"},
                    BadInput{"ModeBeforeCommand", {"--tour", "import", "a.mcpack"}, "a command of its own"},
                    BadInput{"TourIntoAFolderOfTheUsers", {"--tour", "--out", "mine"}, "holds files the tour did not write"},
                    BadInput{"TourIntoAFile", {"--tour", "--out", "holiday.png"}, "is not a folder"},
                    BadInput{"MistypedCommand", {"lst"}, "lst is not a command or an add-on file; did you mean list?"},
                    BadInput{"MistypedCommandWithWords", {"enabel", "--game-dir", "g"}, "did you mean enable?"},
                    BadInput{"HelpAsACommand", {"help"}, "help is not a command or an add-on file; did you mean --help?"},
                    BadInput{"NothingLikeACommand", {"zzzzzzzz"}, "zzzzzzzz is not a command or an add-on file (see"},
                    BadInput{"VersionWithAnotherWord", {"--version", "--bogus"}, "--version takes no other words"},
                    BadInput{"VersionAfterACommand", {"list", "--version"}, "--version takes no other words"},
                    BadInput{"DisableWithoutWorld", {"disable", "some-uuid"}, "--world is required"},
                    BadInput{"ForceOnList", {"list", "--force"}, "--force"},
                    BadInput{"FromWorldsOnDisable", {"disable", "u", "--world", "w", "--from-worlds"}, "--from-worlds"}),
    [](const testing::TestParamInfo<BadInput>& info) { return info.param.name; });

struct GoodInput {
  const char* name;
  std::vector<std::string> words;
  const char* prints;
};

std::ostream& operator<<(std::ostream& out, const GoodInput& c) { return out << c.name; }

class HelpAndVersionTest : public testing::TestWithParam<GoodInput> {};

TEST_P(HelpAndVersionTest, PrintOnStandardOutputAndExitWithZero) {
  Testing::TempFolder folder;
  const auto run = RunProgram(folder, GetParam().words);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr(GetParam().prints));
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpAndVersionTest,
    testing::Values(GoodInput{"Help", {"--help"}, "Usage: loomwing-mods [OPTIONS] [FILE] [SUBCOMMAND]"},
                    GoodInput{"ShortHelpAfterAMode", {"--tour", "--out", "x", "-h"}, "--game-dir DIR"},
                    GoodInput{"HelpOfACommand", {"import", "a.mcpack", "--help"}, "Usage: loomwing-mods import"},
                    GoodInput{"HelpListsEveryCommand", {"-h"}, "inspect"},
                    GoodInput{"Version", {"--version"}, "loomwing-mods 0.1.0\n"}),
    [](const testing::TestParamInfo<GoodInput>& info) { return info.param.name; });

// No driver is named, as on a player's desktop: SDL would fall back to its offscreen driver for a
// stale display and run an unseen window for ever. (A desktop session has a runtime folder; without
// one the Wayland library prints a line of its own.)
constexpr const char* kNoDisplays[] = {
    "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=\"$PWD\"",
    "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:64999 XDG_RUNTIME_DIR=\"$PWD\"",
    "env -u SDL_VIDEODRIVER -u DISPLAY WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=\"$PWD\"",
};

TEST(CommandLine, AWindowWithoutADisplaySaysSoAndFails) {
  Testing::TempFolder folder;
  for (const char* environment : kNoDisplays) {
    for (const std::vector<std::string>& words : {std::vector<std::string>{"--window"}, {"--sample"}, {"a.mcaddon"}}) {
      const auto run = RunProgram(folder, words, environment);
      EXPECT_EQ(run.code, 1) << words[0] << " under " << environment;
      EXPECT_THAT(run.err, HasSubstr("no display")) << words[0] << " under " << environment;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
  }
}

TEST(CommandLine, WithoutADisplayTheDefaultRunsTheTour) {
  for (const char* environment : {kNoDisplays[1], kNoDisplays[2]}) {
    Testing::TempFolder folder;
    const auto run = RunProgram(folder, {"--data-dir", "data", "--game-dir", "game"}, environment);
    EXPECT_EQ(run.code, 0) << environment << "\n" << run.err;
    EXPECT_THAT(run.out, HasSubstr("No display found; running the headless tour instead")) << environment;
    EXPECT_TRUE(std::filesystem::exists(folder / "out" / "tour" / "summary.txt")) << environment;
  }
}

TEST(CommandLine, AWindowWithoutSdl2SaysWhyAndFails) {
  Testing::TempFolder folder;
  const auto run = RunProgram(folder, {"--window"}, "env -u SDL_VIDEODRIVER DISPLAY=:0 LOOMWING_LIBSDL2=/nonexistent/libSDL2-2.0.so.0");
  EXPECT_EQ(run.code, 1);
  EXPECT_THAT(run.err, HasSubstr("SDL2 could not be opened (/nonexistent/libSDL2-2.0.so.0"));
  EXPECT_EQ(run.out, "");
}

TEST(CommandLine, ACommandWithoutAJavaRuntimeNamesThePackageToInstall) {
  Testing::TempFolder folder;
  std::filesystem::create_directories(folder / "game");
  std::filesystem::create_directories(folder / "no-runtimes");
  const std::string environment =
      "env -u LOOMWING_LIBJVM -u JAVA_HOME PATH=/nonexistent LOOMWING_JVM_DIR=\"$PWD/no-runtimes\"";
  for (const std::vector<std::string>& words : {std::vector<std::string>{"list"}, {"import", "a.mcpack"}}) {
    std::vector<std::string> all = words;
    all.insert(all.end(), {"--game-dir", "game", "--data-dir", "data"});
    const auto run = RunProgram(folder, all, environment);
    EXPECT_EQ(run.code, 1) << words[0];
    EXPECT_THAT(run.err, HasSubstr("no Java runtime found")) << words[0];
    EXPECT_THAT(run.err, HasSubstr("install openjdk-17-jre-headless or newer")) << words[0];
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // Handing a file to the game's launcher needs no Java.
  const auto open = RunProgram(folder, {"open", "missing.mcaddon", "--data-dir", "data"}, environment);
  EXPECT_EQ(open.code, 1);
  EXPECT_THAT(open.err, testing::Not(HasSubstr("no Java runtime found")));
}

struct LogLevelCase {
  const char* name;
  const char* environment;
  std::vector<std::string> flags;
  bool infoShown;
  const char* alsoSays;  // "" for nothing more
};

std::ostream& operator<<(std::ostream& out, const LogLevelCase& c) { return out << c.name; }

class LogLevelTest : public testing::TestWithParam<LogLevelCase> {};

TEST_P(LogLevelTest, FlagsBeatTheEnvironmentWhichBeatsTheMode) {
  const auto& c = GetParam();
  Testing::TempFolder folder;
  std::vector<std::string> words{"--headless", "0.2", "--data-dir", "data", "--game-dir", "game"};
  words.insert(words.end(), c.flags.begin(), c.flags.end());
  const auto run = RunProgram(folder, words, c.environment);
  EXPECT_EQ(run.code, 0) << run.err;
  const std::string log = run.out + run.err;
  EXPECT_EQ(log.find("[info]") != std::string::npos, c.infoShown) << log;
  if (*c.alsoSays) {
    EXPECT_THAT(log, HasSubstr(c.alsoSays));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogLevelTest,
    testing::Values(LogLevelCase{"ModeDefault", "env -u SPDLOG_LEVEL", {}, true, ""},
                    LogLevelCase{"Quiet", "env -u SPDLOG_LEVEL", {"--quiet"}, false, ""},
                    LogLevelCase{"EnvironmentWarn", "SPDLOG_LEVEL=warn", {}, false, ""},
                    LogLevelCase{"VerboseBeatsEnvironment", "SPDLOG_LEVEL=error", {"-v"}, true, ""},
                    LogLevelCase{"EnvironmentNotALevel", "SPDLOG_LEVEL=loud", {}, true, "SPDLOG_LEVEL=loud is not a log level"}),
    [](const testing::TestParamInfo<LogLevelCase>& info) { return info.param.name; });

struct Request {
  const char* name;
  std::vector<std::string> words;
  ProgramRequest::Mode mode;
  std::vector<std::string> operands;
  std::string dataFolder, gameFolder, language;
};

std::ostream& operator<<(std::ostream& out, const Request& c) { return out << c.name; }

class RequestTest : public testing::TestWithParam<Request> {};

TEST_P(RequestTest, EveryModeTakesTheFolders) {
  const auto& c = GetParam();
  std::ostringstream out, err;
  auto outcome = CommandLine::Parse(c.words, out, err);
  ASSERT_TRUE(outcome.request) << err.str();
  EXPECT_EQ(outcome.request->mode, c.mode);
  EXPECT_EQ(outcome.request->operands, c.operands);
  EXPECT_EQ(outcome.request->dataFolder, c.dataFolder);
  EXPECT_EQ(outcome.request->gameFolder, c.gameFolder);
  EXPECT_EQ(outcome.request->language, c.language);
}

using Mode = ProgramRequest::Mode;
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestTest,
    testing::Values(
        Request{"ImportSeveralFilesFoldersAfter", {"import", "a.mcpack", "b.mcworld", "--game-dir", "g", "--data-dir", "d"},
                Mode::Subcommand, {"a.mcpack", "b.mcworld"}, "d", "g", "English"},
        Request{"FoldersBeforeTheCommand", {"--data-dir=d", "--game-dir", "g", "inspect", "a.mcaddon"},
                Mode::Subcommand, {"a.mcaddon"}, "d", "g", "English"},
        Request{"TourWithFoldersAndACode", {"--tour", "--language", "ru", "--game-dir", "g", "--data-dir", "d"},
                Mode::Tour, {}, "d", "g", "Russian"},
        Request{"HeadlessWithoutSeconds", {"--headless", "--data-dir", "d"}, Mode::Headless, {}, "d", "", "English"},
        Request{"OpenAFile", {"dragon.mcaddon", "--game-dir", "g"}, Mode::OpenFile, {}, "", "g", "English"},
        Request{"Nothing", {}, Mode::Auto, {}, "", "", "English"}),
    [](const testing::TestParamInfo<Request>& info) { return info.param.name; });

// What a script meets, with the real program and plugin: a refusal is one line on standard error
// (the plugin does not say it again), --json is all there is on standard output, and output
// that cannot be written fails the run.
TEST(CommandLine, SubcommandsFitScripts) {
  Testing::TempFolder folder;
  std::filesystem::create_directories(folder / "game" / "minecraftWorlds" / "w1");
  const std::vector<std::string> folders{"--game-dir", "game", "--data-dir", "data"};
  auto with = [&](std::vector<std::string> words) {
    words.insert(words.end(), folders.begin(), folders.end());
    return words;
  };
  for (const char* quiet : {"", "-q"}) {
    auto words = with({"remove", "6ef49711-7a84-4b52-a12f-4db975ec1bb1"});
    if (*quiet) words.push_back(quiet);
    const auto refused = RunProgram(folder, words, "env -u SPDLOG_LEVEL");
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "Not removed: no installed pack is 6ef49711-7a84-4b52-a12f-4db975ec1bb1\n") << quiet;
    EXPECT_EQ(refused.out, "");
  }
  const auto imported = RunProgram(folder, with({"import", LW_ASSETS_DIR "/addons/loomwing_loyal_wolves.mcaddon", "--json"}));
  EXPECT_EQ(imported.code, 0) << imported.err;
  EXPECT_EQ(std::count(imported.out.begin(), imported.out.end(), '\n'), 1) << imported.out;
  EXPECT_THAT(imported.out, testing::StartsWith("{\"outcome\":\"done\","));
  const auto listed = RunProgram(folder, with({"list", "--json", "-v"}));
  EXPECT_EQ(listed.code, 0) << listed.err;
  EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 1) << "log lines go to standard error: " << listed.out;
  EXPECT_THAT(listed.out, HasSubstr("\"name\":\"Loyal Wolves BP\""));

  const auto notOpened = RunProgram(folder, with({"open", "missing.mcaddon", "--json"}));
  const std::string missing = (folder.Path() / "missing.mcaddon").string();
  EXPECT_EQ(notOpened.code, 1);
  EXPECT_EQ(notOpened.err, "Not opened: " + missing + " does not exist\n");
  EXPECT_EQ(notOpened.out, R"({"outcome":"refused","reason":")" + missing + R"( does not exist","file":")" + missing +
                               R"(","handler":{"name":"","desktopId":"","command":[]}})" + "\n");

  const auto full = RunProgram(folder, with({"list"}), "", "/dev/full");
  EXPECT_EQ(full.code, 1);
  EXPECT_EQ(full.err, "loomwing-mods: standard output could not be written (No space left on device)\n");
}

TEST(CommandLine, EachCommandRunsItsOwnFunction) {
  std::ostringstream out, err;
  for (const auto& subcommand : CommandLine::Subcommands()) {
    std::vector<std::string> words{subcommand.name};
    if (subcommand.maxOperands != 0) words.push_back("a.mcpack");
    if (subcommand.takesWorld) words.insert(words.end(), {"--world", "Castle"});
    auto outcome = CommandLine::Parse(words, out, err);
    ASSERT_TRUE(outcome.request) << subcommand.name << ": " << err.str();
    EXPECT_EQ(outcome.request->subcommand, &subcommand);
  }
}

}  // namespace
