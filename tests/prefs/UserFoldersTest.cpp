// The one place that decides the data folder and the game folder.
#include "platform/prefs/UserFolders.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/ScopedEnv.h"

namespace {

using Platform::UserFolders;

// One set of variables and given folders with the two paths they should lead to. An empty given
// folder means that none was given.
struct FoldersCase {
  const char* name;
  std::optional<std::string> xdgDataHome;
  std::optional<std::string> home;
  std::string givenData, givenGame;
  std::string data, game;  // expected; a relative expectation is under the current folder
};

std::ostream& operator<<(std::ostream& out, const FoldersCase& c) { return out << c.name; }

// The last case shows both steps for given folders: "d/../data" shortens to "data" and is then
// placed under the current folder, and "/g/./com.mojang" becomes "/g/com.mojang".
const FoldersCase kCases[] = {
    {"Home", {}, "/h/ann", "", "", "/h/ann/.local/share/loomwing-mods", "/h/ann/.local/share/mcpelauncher/games/com.mojang"},
    {"Xdg", "/x", "/h/ann", "", "", "/x/loomwing-mods", "/x/mcpelauncher/games/com.mojang"},
    {"RelativeXdgIsIgnored", "x/rel", "/h/ann", "", "", "/h/ann/.local/share/loomwing-mods",
     "/h/ann/.local/share/mcpelauncher/games/com.mojang"},
    {"EmptyXdgIsIgnored", "", "/h/ann", "", "", "/h/ann/.local/share/loomwing-mods",
     "/h/ann/.local/share/mcpelauncher/games/com.mojang"},
    {"GivenFoldersWinAndAreMadeAbsolute", "/x", "/h/ann", "d/../data", "/g/./com.mojang", "data", "/g/com.mojang"},
};

class UserFoldersTest : public testing::TestWithParam<FoldersCase> {};

TEST_P(UserFoldersTest, FollowTheXdgRules) {
  const auto& c = GetParam();
  // Unset so that a value in the environment of whoever runs the tests cannot decide the data
  // folder.
  Testing::ScopedEnv loomwing("LOOMWING_DATA_DIR", std::nullopt);
  Testing::ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
  Testing::ScopedEnv home("HOME", c.home);
  const auto folders = UserFolders::Resolve(c.givenData, c.givenGame);
  // std::filesystem::absolute leaves an absolute expectation alone and puts "data" under the
  // current folder. It does not need the path to exist.
  EXPECT_EQ(folders.data, std::filesystem::absolute(c.data));
  EXPECT_EQ(folders.game, std::filesystem::absolute(c.game));
}

INSTANTIATE_TEST_SUITE_P(Cases, UserFoldersTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FoldersCase>& info) { return info.param.name; });

// The folder found without HOME depends on the machine, so the test checks the shape of the paths
// and not their text.
TEST(UserFolders, WithoutHomeTheAccountsFolderIsUsed) {
  Testing::ScopedEnv loomwing("LOOMWING_DATA_DIR", std::nullopt);
  Testing::ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  Testing::ScopedEnv home("HOME", std::nullopt);
  const auto folders = UserFolders::Resolve();
  EXPECT_TRUE(folders.data.is_absolute());
  EXPECT_EQ(folders.data.filename(), "loomwing-mods");
  // The game folder ends in mcpelauncher/games/com.mojang, three levels below the data home, and
  // the data folder is one level below it.
  EXPECT_EQ(folders.game.parent_path().parent_path().parent_path(), folders.data.parent_path())
      << "both under the same data home";
}

}  // namespace
