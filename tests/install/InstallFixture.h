#pragma once
// A started scene with the installer configured as the app configures it, on a fresh data folder
// and a temporary game folder (com.mojang), with a recording system opener. The Java VM's class
// path comes from LW_INSTALL_CLASS_PATH, ":"-separated (the real plugin, or the recording stand-in first).
//
// Waiting: the frame loop runs in virtual time; only real I/O (HTTP transfers, the plugin's
// thread) is waited for, on its own signal (socket activity, a post to the main-thread
// dispatcher), bounded by a real deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "install/MinecraftPlugin.h"
#include "platform/net/NetworkStage.h"
#include "platform/services/SystemOpener.h"
#include "support/AppFixture.h"
#include "support/TempFolder.h"

namespace InstallTests {

inline constexpr const char* kPackageId = "com.loomwing.mods";

// One packaged add-on of the catalogue and the folders its import makes.
struct PackagedAddon {
  std::string modFileName;
  std::string modSaveName;
  std::vector<std::string> folders;  // e.g. "behavior_packs/Dragon Flight BP"
};
// The eight add-ons built into ${LW_ASSETS_DIR}/addons, as content/addons/catalogue.json lists them.
const std::vector<PackagedAddon>& PackagedAddons();

class InstallFixture : public ::testing::Test, public Testing::AppFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  LoomwingMods::Install::InstallerConfig Config() const;
  MinecraftPlugin& Bridge();
  std::filesystem::path StagingFolder() const { return data.Path() / "addons"; }
  std::filesystem::path Staged(const std::string& modName) const { return StagingFolder() / modName; }
  std::filesystem::path GameFolder() const { return game.Path() / "com.mojang"; }
  // Names in the staging folder, sorted (temporary files included).
  std::vector<std::string> StagingFolderNames() const;

  // Runs frames until `done` holds; false when a real deadline passes first.
  bool RunFramesUntil(const std::function<bool()>& done, std::chrono::seconds deadline = std::chrono::seconds(20));

  Testing::TempFolder game;
  std::shared_ptr<Platform::RecordingOpener> opener = std::make_shared<Platform::RecordingOpener>();
  Platform::NetworkStage network;

 private:
  void WaitForRealWork();

  struct Wakeup {
    std::mutex mutex;
    std::condition_variable posted;
    bool pending = false;
  };
  std::shared_ptr<Wakeup> wakeup_ = std::make_shared<Wakeup>();
};

// The recorded calls of the recording plugin stand-in, one entry per call.
std::vector<std::string> RecordedPluginCalls();
void ForgetRecordedPluginCalls();

}  // namespace InstallTests
