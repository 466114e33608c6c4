// The tour where the installer plugin's jar is missing: this program has none beside it, and the
// environment names none. The app says the install was not made; the tour, in virtual time,
// ends each chapter that needs the plugin at once on that answer, saying why, and runs the rest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "main/Tour.h"
#include "support/ExpectLog.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace {

using LoomwingMods::App::RunTour;
using LoomwingMods::App::TourOptions;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(TourWithoutThePlugin, TheChaptersThatNeedItEndAtOnceSayingWhyAndTheOthersRun) {
  Testing::ScopedEnv noJarNamed("LOOMWING_PLUGIN_JAR", nullptr);
  Testing::ExpectLog keysInUse{Platform::Log::Level::Warning, "->> AdmobKeys: {"};
  Testing::ExpectLog noJar{Platform::Log::Level::Warning, "Java bridge: no plugin jar found"};
  Testing::ExpectLog noPlugin{Platform::Log::Level::Error, "NoClassDefFoundError"};
  Testing::ExpectLog tourSays{Platform::Log::Level::Error, "Tour: "};
  Testing::TempFolder out;
  TourOptions options;
  options.outFolder = out.Path() / "tour";
  options.assetsRoot = LW_ASSETS_DIR;
  options.screenshots = false;
  const auto result = RunTour(options);

  auto chapter = [&](const std::string& name) {
    auto line = std::find_if(result.chapters.begin(), result.chapters.end(),
                             [&](const std::string& each) { return each.rfind(name + ": ", 0) == 0; });
    return line == result.chapters.end() ? "(no line for " + name + ")" : *line;
  };
  for (const char* name : {"first run", "languages", "catalogue", "instructions and policy"}) {
    EXPECT_EQ(chapter(name), std::string(name) + ": done");
  }
  // The manual install was refused: why in the app's words, and the installer's own beneath.
  const std::string installs = chapter("installs");
  EXPECT_THAT(installs, StartsWith("installs: ended at once: the manual install was refused: Not installed"));
  EXPECT_THAT(installs, HasSubstr("The app's installer could not be started"));
  EXPECT_THAT(installs, HasSubstr("NoClassDefFoundError"));
  EXPECT_EQ(chapter("installed add-on"), "installed add-on: skipped, the manual install put nothing into the game folder");
  EXPECT_THAT(chapter("add-on file"), StartsWith("add-on file: ended at once: expected the opened add-on file can be"));
  EXPECT_THAT(out.Read("tour/summary.txt"), HasSubstr(installs));

  // Each ended on the app's answer, none on a wait that ran out; the rest went on from the menu.
  EXPECT_FALSE(result.Ok());
  for (const auto& failure : result.failures) EXPECT_THAT(failure, ::testing::Not(HasSubstr("timed out"))) << failure;
  EXPECT_TRUE(result.installedFolders.empty());
  EXPECT_EQ(result.finalScreen, "MainMenu");
}

}  // namespace
