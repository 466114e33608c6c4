// Two real processes on one data folder: while the app runs in a window, a second start hands it
// its request (an add-on file to open, or only: come forward) and ends with 0 without running a
// scene of its own, so the two never share a preference file; a headless run there is refused;
// once the app has ended, the folder is free again.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "RunningProgram.h"
#include "support/TempFolder.h"

namespace {

using AppTests::RunningProgram;
using AppTests::RunProgram;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kAddon = LW_ASSETS_DIR "/addons/loomwing_glowing_ores.mcpack";

TEST(OneAppAtATime, ASecondStartHandsItsRequestToTheRunningApp) {
  // The socket in the user's runtime folder, and, without one, in the data folder.
  for (const bool runtimeFolder : {true, false}) {
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder / "game");
    std::filesystem::create_directories(folder / "runtime");
    std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
    const std::string runtime = runtimeFolder ? (folder / "runtime").string() : "";
    // The window with SDL's dummy driver, asked for by name: a real window's run, unseen.
    RunningProgram app(folder.Path().string(), {"--window", "--data-dir", "data", "--game-dir", "game"},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_RUNTIME_DIR=" + runtime});
    ASSERT_TRUE(app.AwaitLine("Instance: taking the requests of later starts")) << app.Output();
    const std::string environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR='" + runtime + "'";
    const std::string what = runtimeFolder ? "in the runtime folder" : "in the data folder";

    const auto opened = RunProgram(folder, {kAddon, "--data-dir", "./data/", "--game-dir", "game"}, environment);
    EXPECT_EQ(opened.code, 0) << what << "\n" << opened.err;
    EXPECT_THAT(opened.out, HasSubstr(std::string("it was asked to open ") + kAddon)) << what;
    EXPECT_THAT(opened.out + opened.err, Not(HasSubstr("Preferences:"))) << what << ": it ran a scene of its own";
    EXPECT_TRUE(app.AwaitLine(std::string("Instance: a later start asked to open ") + kAddon)) << what << app.Output();

    const auto shown = RunProgram(folder, {"--window", "--data-dir", "data"}, environment);
    EXPECT_EQ(shown.code, 0) << what << "\n" << shown.err;
    EXPECT_THAT(shown.out, HasSubstr("its window was asked to come forward")) << what;
    EXPECT_TRUE(app.AwaitLine("Instance: a later start asked for the window")) << what << app.Output();

    const auto headless = RunProgram(folder, {"--headless", "1", "--data-dir", "data"}, environment);
    EXPECT_EQ(headless.code, 1) << what;
    EXPECT_THAT(headless.err, HasSubstr("Loomwing Mods already runs on the data folder")) << what;
  }
}

TEST(OneAppAtATime, TheFolderIsFreeOnceTheAppHasEndedHoweverItEnded) {
  Testing::TempFolder folder;
  std::filesystem::create_directories(folder / "game");
  {
    RunningProgram app(folder.Path().string(), {"--window", "--data-dir", "data", "--game-dir", "game"},
                       {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_RUNTIME_DIR="});
    ASSERT_TRUE(app.AwaitLine("Instance: taking the requests of later starts")) << app.Output();
  }  // killed, leaving its socket behind
  const auto run = RunProgram(folder, {"--headless", "0.5", "--data-dir", "data", "--game-dir", "game"}, "XDG_RUNTIME_DIR=");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_THAT(run.out + run.err, HasSubstr("Instance: taking the requests of later starts"));
}

}  // namespace
