/*
 * Checks which folder DataFolder::Path gives for an override, LOOMWING_DATA_DIR, XDG_DATA_HOME and
 * HOME, the earlier one winning. A table drives one parameterised test that puts the three
 * variables in place, sets the override if the case has one, and compares the path. Two more tests
 * cover clearing the override and that asking for the path leaves the disk alone. The override is
 * process-wide, so what one test sets has to be cleared before the next.
 */
#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

#include <cstdlib>
#include <optional>

#include "platform/prefs/DataFolder.h"
#include "support/TempFolder.h"

namespace {

using Platform::DataFolder;


struct FolderCase {
  const char* name;
  std::optional<std::string> overrideFolder;
  std::optional<std::string> loomwingDataDir;
  std::optional<std::string> xdgDataHome;
  std::optional<std::string> home;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const FolderCase& c) { return out << c.name; }

// XDG_DATA_HOME and HOME name a parent to which loomwing-mods is added, while LOOMWING_DATA_DIR
// and the override are the folder itself: /x/data gives /x/data/loomwing-mods, but /e/data stays
// /e/data.
const FolderCase kFolderCases[] = {
    {"HomeDefault", {}, {}, {}, "/h/ann", "/h/ann/.local/share/loomwing-mods"},
    {"XdgDataHome", {}, {}, "/x/data", "/h/ann", "/x/data/loomwing-mods"},
    {"EmptyXdgIsIgnored", {}, {}, "", "/h/ann", "/h/ann/.local/share/loomwing-mods"},
    {"RelativeXdgIsIgnored", {}, {}, "rel/data", "/h/ann", "/h/ann/.local/share/loomwing-mods"},
    {"EnvironmentVariableBeatsXdg", {}, "/e/data", "/x/data", "/h/ann", "/e/data"},
    {"OverrideBeatsEverything", "/o/data", "/e/data", "/x/data", "/h/ann", "/o/data"},
};

class DataFolderTest : public testing::TestWithParam<FolderCase> {
 protected:
  // Runs after a failed expectation too, so one failing case does not pass its override on.
  void TearDown() override { DataFolder::ClearOverride(); }
};

TEST_P(DataFolderTest, ResolvesInOrderOfPrecedence) {
  const auto& c = GetParam();
  Testing::ScopedEnv loomwing("LOOMWING_DATA_DIR", c.loomwingDataDir);
  Testing::ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
  Testing::ScopedEnv home("HOME", c.home);
  if (c.overrideFolder) DataFolder::SetOverride(*c.overrideFolder);
  EXPECT_EQ(DataFolder::Path(), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolderTest, testing::ValuesIn(kFolderCases),
                         [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST(DataFolder, ClearingTheOverrideReturnsToTheEnvironment) {
  Testing::ScopedEnv loomwing("LOOMWING_DATA_DIR", "/e/data");
  DataFolder::SetOverride("/o/data");
  DataFolder::ClearOverride();
  EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/e/data"));
}

TEST(DataFolder, PathCreatesNothing) {
  Testing::TempFolder folder;
  Testing::ScopedEnv xdg("XDG_DATA_HOME", folder.Path().string());
  Testing::ScopedEnv loomwing("LOOMWING_DATA_DIR", std::nullopt);
  EXPECT_EQ(DataFolder::Path(), folder / "loomwing-mods");
  EXPECT_FALSE(std::filesystem::exists(folder / "loomwing-mods"));
}

}  // namespace
