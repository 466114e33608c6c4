// The manual install end to end with the real plugin: every packaged add-on lands in the game's
// folders, and AppCore hears of every outcome on the main thread.
#include <gmock/gmock.h>

#include <optional>

#include "core/AppCore.h"
#include "install/InstallFixture.h"
#include "install/SavingPopupWatcher.h"
#include "platform/scene/MainThread.h"
#include "support/ExpectLog.h"

using namespace LoomwingMods::Install;

namespace InstallTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

std::vector<std::string> PackFolders(const std::filesystem::path& gameFolder) {
  std::vector<std::string> found;
  for (const char* kind : {"behavior_packs", "resource_packs", "skin_packs", "world_templates", "minecraftWorlds"}) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(gameFolder / kind, error), end; !error && it != end; it.increment(error)) {
      found.push_back(std::string(kind) + "/" + it->path().filename().string());
    }
  }
  return found;
}

class PackagedAddonsTest : public InstallFixture {
 protected:
  struct Outcome {
    bool success = false;
    std::string error;
    bool onMainThread = false;
  };

  // The manual install as the install screen starts it; the plugin's report, or none in time.
  std::optional<Outcome> InstallManually(const std::string& modName, const std::string& saveName) {
    std::optional<Outcome> outcome;
    Bridge().SetCallbacks([&] { outcome = Outcome{true, "", Platform::MainThread::IsCurrent()}; },
                          [&](const std::string& error) { outcome = Outcome{false, error, Platform::MainThread::IsCurrent()}; });
    Bridge().AddModFromAppManually(modName, saveName);
    if (!RunFramesUntil([&] { return outcome.has_value(); })) return std::nullopt;
    return outcome;
  }
};

TEST_F(PackagedAddonsTest, EveryPackagedAddonImportsIntoTheRightFolders) {
  std::vector<std::string> expected;
  for (const auto& addon : PackagedAddons()) {
    auto outcome = InstallManually(addon.modFileName, addon.modSaveName);
    ASSERT_TRUE(outcome) << addon.modFileName << ": no report from the plugin";
    EXPECT_TRUE(outcome->success) << addon.modFileName << ": " << outcome->error;
    EXPECT_TRUE(outcome->onMainThread) << addon.modFileName;
    for (const auto& folder : addon.folders) {
      EXPECT_TRUE(std::filesystem::is_regular_file(GameFolder() / folder / "manifest.json")) << folder;
      expected.push_back(folder);
    }
  }
  EXPECT_THAT(PackFolders(GameFolder()), UnorderedElementsAreArray(expected));
}

TEST_F(PackagedAddonsTest, AnEmptySaveNameNamesTheFoldersAfterThePacks) {
  auto outcome = InstallManually(PackagedAddons()[0].modFileName, "");
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->success) << outcome->error;
  EXPECT_THAT(PackFolders(GameFolder()), ElementsAre("resource_packs/Glowing Ores"));
}

TEST_F(PackagedAddonsTest, ARefusedFileReportsThePluginsMessage) {
  Testing::TempFolder assets;
  std::filesystem::create_directories(assets.Path() / "addons");
  assets.Write("addons/not_a_zip.mcpack", "this is text, not an archive");
  MinecraftPlugin::SetPackagedAssetsFolder(assets.Path());
  auto outcome = InstallManually("not_a_zip.mcpack", "Broken");
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->success);
  EXPECT_THAT(outcome->error, HasSubstr("not a valid zip file"));
  EXPECT_TRUE(outcome->onMainThread);
  EXPECT_TRUE(PackFolders(GameFolder()).empty());
}

class AppCoreWithPlugin : public PackagedAddonsTest {
 protected:
  void SetUp() override {
    PackagedAddonsTest::SetUp();
    Packages::ServiceLocator::ServiceLocatorManager::Instance().Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(
        watcher);
    Create("AppCore").AddComponent<LoomwingMods::Core::AppCore>();
    runner.RunFor(0.6);  // AppCore registers its handlers half a second after its start
  }

  std::shared_ptr<SavingPopupWatcher> watcher = std::make_shared<SavingPopupWatcher>();
};

TEST_F(AppCoreWithPlugin, EveryOutcomeHidesTheSavingPopupOnTheMainThread) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Add-on not staged: "};
  struct Case {
    const char* what;
    std::string modName;
  };
  const std::vector<Case> cases{
      {"imported", PackagedAddons()[5].modFileName},
      {"imported again", PackagedAddons()[5].modFileName},
      {"not in the package", "not_in_the_package.mcpack"},
      {"not a plain file name", "../prefs.json"},
  };
  for (const auto& c : cases) {
    const std::size_t before = watcher->hiddenOnMainThread.size();
    Bridge().AddModFromAppManually(c.modName, "Armored Mobs");
    ASSERT_TRUE(RunFramesUntil([&] { return watcher->hiddenOnMainThread.size() == before + 1; })) << c.what;
    EXPECT_TRUE(watcher->hiddenOnMainThread.back()) << c.what;
  }
  EXPECT_THAT(PackFolders(GameFolder()),
              UnorderedElementsAreArray({"behavior_packs/Armored Mobs BP", "resource_packs/Armored Mobs RP"}));
}

}  // namespace
}  // namespace InstallTests
