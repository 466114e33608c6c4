// Staging packaged add-ons into the persistent data folder, with the real plugin.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "install/InstallFixture.h"

namespace InstallTests {
namespace {

using testing::ElementsAre;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class StagingTest : public InstallFixture {
 protected:
  std::filesystem::path Packaged(const std::string& modName) const {
    return std::filesystem::path(LW_ASSETS_DIR) / "addons" / modName;
  }
};

TEST_F(StagingTest, TheAutomaticInstallStagesTheFileAndOpensTheStagedCopy) {
  const std::string name = PackagedAddons()[1].modFileName;
  ASSERT_FALSE(std::filesystem::exists(StagingFolder()));
  Bridge().AddModFromApp(name);
  EXPECT_TRUE(std::filesystem::is_directory(StagingFolder()));
  EXPECT_THAT(opener->Files(), ElementsAre(data.Path().string() + "/addons/" + name));
  EXPECT_EQ(ReadFile(Staged(name)), ReadFile(Packaged(name)));
}

TEST_F(StagingTest, StagingTwiceLeavesOneFreshCopy) {
  const std::string name = PackagedAddons()[2].modFileName;
  Bridge().AddModFromApp(name);
  std::ofstream(Staged(name), std::ios::trunc) << "changed since";
  Bridge().AddModFromApp(name);
  EXPECT_THAT(StagingFolderNames(), ElementsAre(name));
  EXPECT_EQ(ReadFile(Staged(name)), ReadFile(Packaged(name)));
  EXPECT_EQ(opener->Files().size(), 2u);
}

TEST_F(StagingTest, StagedFilesStayAfterTheInstall) {
  for (const auto& addon : PackagedAddons()) Bridge().AddModFromApp(addon.modFileName);
  std::vector<std::string> expected;
  for (const auto& addon : PackagedAddons()) expected.push_back(addon.modFileName);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(StagingFolderNames(), expected);
}

}  // namespace
}  // namespace InstallTests
