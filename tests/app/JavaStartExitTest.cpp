// A run that ends while its Java VM starts: the program lets the start finish before it exits,
// held at each step of the start until the run is over, and a VM that crashes is never a success.
// Neither leaves a fatal-error report in the folder the program was started from.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using AppTests::RunProgram;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kAddon = LW_ASSETS_DIR "/addons/loomwing_dragon_flight.mcaddon";

// The add-on file's screen asks the plugin, which starts the VM off the main thread.
std::vector<std::string> HeadlessFileScreen(const char* seconds) {
  return {kAddon, "--headless", seconds, "--data-dir", "data", "--game-dir", "game"};
}

std::vector<std::string> ReportsIn(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().filename().string().rfind("hs_err", 0) == 0) found.push_back(it->path().filename().string());
  }
  return found;
}

TEST(JavaStartAtExit, TheRunEndsOnlyOnceTheStartHasFinished) {
  // Runs ending at their own moments of the start, and at each of its steps, where it is held
  // until the run ends (twelve seconds reach the file screen, which begins a start).
  struct Case {
    const char* step;
    const char* seconds;
  };
  std::vector<Case> cases;
  for (const char* seconds : {"0.2", "0.5", "0.6", "1", "3", "7", "12"}) cases.push_back({"", seconds});
  for (const char* step : {"open-library", "create-vm", "warm-up", "report"}) cases.push_back({step, "12"});
  for (const Case& c : cases) {
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder / "game");
    const auto run = RunProgram(folder, HeadlessFileScreen(c.seconds), std::string("LOOMWING_HOLD_JAVA_START=") + c.step);
    const std::string what = std::string("held at '") + c.step + "', " + c.seconds + " s";
    const std::string log = run.out + run.err;
    EXPECT_EQ(run.code, 0) << what << "\n" << run.err;
    EXPECT_THAT(log, Not(HasSubstr("A fatal error has been detected"))) << what;
    EXPECT_THAT(ReportsIn(folder.Path()), testing::IsEmpty()) << what;
    EXPECT_THAT(ReportsIn(folder / "data"), testing::IsEmpty()) << what;
    // A start asked for before the run ended is made whole before the program exits.
    if (*c.step || log.find("Java VM starting") != std::string::npos) {
      EXPECT_THAT(log, HasSubstr("Java VM running")) << what << ": the start was cut off";
    }
  }
}

TEST(JavaStartAtExit, AVmThatCrashesIsNeverASuccessAndReportsInTheDataFolder) {
#if defined(__SANITIZE_THREAD__)
  // ThreadSanitizer's own handler takes the crash's signal before the VM can write its report.
  GTEST_SKIP() << "the VM writes no crash report under ThreadSanitizer";
#endif
  const std::string crashing = std::string("JAVA_TOOL_OPTIONS=-javaagent:") + LW_CRASHING_AGENT_JAR;
  // A command starts its VM on the main thread; the scene, off it, and here the run ends while
  // that start is under way.
  const struct {
    std::vector<std::string> words;
    std::string environment;
  } cases[] = {{{"list", "--data-dir", "data", "--game-dir", "game"}, crashing},
               {HeadlessFileScreen("12"), crashing + " LOOMWING_HOLD_JAVA_START=create-vm"}};
  for (const auto& c : cases) {
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder / "game");
    const auto run = RunProgram(folder, c.words, c.environment);
    EXPECT_NE(run.code, 0) << c.words[0] << "\n" << run.out << run.err;
    EXPECT_THAT(ReportsIn(folder.Path()), testing::IsEmpty()) << c.words[0];
    EXPECT_THAT(ReportsIn(folder / "data"), testing::SizeIs(1)) << c.words[0];
  }
}

}  // namespace
