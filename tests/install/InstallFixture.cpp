#include "install/InstallFixture.h"

#include <algorithm>
#include <sstream>

#include "platform/java/Java.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/MainThreadDispatcher.h"

using namespace LoomwingMods::Install;

namespace InstallTests {

const std::vector<PackagedAddon>& PackagedAddons() {
  static const std::vector<PackagedAddon> addons{
      {"loomwing_glowing_ores.mcpack", "Glowing Ores", {"resource_packs/Glowing Ores"}},
      {"loomwing_loyal_wolves.mcaddon", "Loyal Wolves",
       {"behavior_packs/Loyal Wolves BP", "resource_packs/Loyal Wolves RP"}},
      {"loomwing_dragon_flight.mcaddon", "Dragon Flight",
       {"behavior_packs/Dragon Flight BP", "resource_packs/Dragon Flight RP"}},
      {"loomwing_autumn_leaves.mcpack", "Autumn Leaves", {"resource_packs/Autumn Leaves"}},
      {"loomwing_extra_recipes.mcpack", "Extra Recipes", {"behavior_packs/Extra Recipes"}},
      {"loomwing_armored_mobs.mcaddon", "Armored Mobs",
       {"behavior_packs/Armored Mobs BP", "resource_packs/Armored Mobs RP"}},
      {"loomwing_pastel_sky.mcpack", "Pastel Sky", {"resource_packs/Pastel Sky"}},
      {"loomwing_friendly_creepers.mcaddon", "Friendly Creepers",
       {"behavior_packs/Friendly Creepers BP", "resource_packs/Friendly Creepers RP"}},
  };
  return addons;
}

void InstallFixture::SetUp() {
  // The game is there, as after its first start; a test of a missing game removes it.
  std::filesystem::create_directories(GameFolder());
  MinecraftPlugin::ResetForTests();
  MinecraftPlugin::Configure(Config());
  Platform::SystemOpener::Set(opener);
  Platform::MainThreadDispatcher::Clear();
  Platform::MainThreadDispatcher::SetWakeup([wakeup = wakeup_] {
    std::lock_guard lock(wakeup->mutex);
    wakeup->pending = true;
    wakeup->posted.notify_all();
  });
  scene->AddStage(Platform::FramePhase::Network, network);
  scene->Start();
}

void InstallFixture::TearDown() {
  scene->RemoveStage(network);
  scene.reset();
  Platform::MainThreadDispatcher::SetWakeup({});
  Platform::MainThreadDispatcher::Clear();
  Platform::SystemOpener::Set(nullptr);
  MinecraftPlugin::ResetForTests();
}

InstallerConfig InstallFixture::Config() const {
  InstallerConfig config;
  config.packageId = kPackageId;
  std::stringstream classPath(LW_INSTALL_CLASS_PATH);
  for (std::string entry; std::getline(classPath, entry, ':');) config.classPath.push_back(entry);
  config.dataFolder = data.Path();
  config.packagedAssetsFolder = LW_ASSETS_DIR;
  config.settings = {{"game.dir", GameFolder().string()}, {"launcher.command", "loomwing-test-no-such-launcher"}};
  return config;
}

MinecraftPlugin& InstallFixture::Bridge() {
  MinecraftPlugin* bridge = MinecraftPlugin::Instance();
  if (bridge == nullptr) throw std::logic_error("no bridge");
  return *bridge;
}

std::vector<std::string> InstallFixture::StagingFolderNames() const {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(StagingFolder(), error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool InstallFixture::RunFramesUntil(const std::function<bool()>& done, std::chrono::seconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    runner.Step();
    if (!done()) WaitForRealWork();
  }
  return true;
}

// Blocks briefly on what could change the outcome: a running transfer's socket, or a post to the
// main thread from the plugin's thread.
void InstallFixture::WaitForRealWork() {
  auto& http = Platform::HttpClient::Instance();
  if (http.HasActiveTransfers()) {
    http.WaitForActivity(0.01);
    return;
  }
  std::unique_lock lock(wakeup_->mutex);
  wakeup_->posted.wait_for(lock, std::chrono::milliseconds(10), [&] { return wakeup_->pending; });
  wakeup_->pending = false;
}

std::vector<std::string> RecordedPluginCalls() {
  std::vector<std::string> calls;
  std::stringstream text(Platform::Java::CallStaticString("com.loomwing.mcplugin.PluginMinecraft", "Calls"));
  for (std::string call; std::getline(text, call);) calls.push_back(call);
  return calls;
}

void ForgetRecordedPluginCalls() { Platform::Java::CallStaticVoid("com.loomwing.mcplugin.PluginMinecraft", "Forget"); }

}  // namespace InstallTests
