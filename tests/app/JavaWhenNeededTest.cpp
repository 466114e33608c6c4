// The Java VM starts when the first screen that needs the installer plugin comes: the catalogue
// (for what the game folder holds), or an add-on file's screen; a run that shows neither never
// starts it.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using AppTests::RunProgram;

constexpr const char* kAddon = LW_ASSETS_DIR "/addons/loomwing_dragon_flight.mcaddon";

TEST(JavaWhenNeeded, TheVmStartsWithTheFirstScreenThatNeedsThePlugin) {
  struct Case {
    const char* what;
    std::vector<std::string> words;
    const char* startsAfter;  // "" when it must not start at all
  };
  const Case cases[] = {
      {"the start alone (loading, consent)", {"--headless", "12"}, ""},
      {"the tour, which opens the catalogue", {"--tour", "--out", "tour"}, "Page -> ModSelection"},
      {"an add-on file's screen", {kAddon, "--headless", "0.2"}, "Assets: "},
  };
  for (const Case& c : cases) {
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder / "game");
    std::vector<std::string> words = c.words;
    words.insert(words.end(), {"--data-dir", "data", "--game-dir", "game"});
    const auto run = RunProgram(folder, words);
    const std::string log = run.out + run.err;
    EXPECT_EQ(run.code, 0) << c.what << "\n" << run.err;
    const auto started = log.find("Java VM starting");
    if (!*c.startsAfter) {
      EXPECT_EQ(started, std::string::npos) << c.what << " started the VM";
      continue;
    }
    ASSERT_NE(started, std::string::npos) << c.what;
    const auto marker = log.find(c.startsAfter);
    ASSERT_NE(marker, std::string::npos) << c.what;
    EXPECT_LT(marker, started) << c.what << ": the VM started before " << c.startsAfter;
  }
}

}  // namespace
