#include "install/CommandGameFolder.h"

#include "install/GameFolder.h"
#include "install/MinecraftPlugin.h"
#include "install/PluginNames.h"
#include "platform/java/Java.h"

namespace {

namespace fs = std::filesystem;

fs::path ChosenGameFolder(const std::optional<fs::path>& given, const InstallerConfig& config) {
  if (given) return fs::absolute(*given).lexically_normal();
  return LoomwingMods::Install::GameFolderFor(config);
}

}  // namespace

fs::path ConfigureCommandGameFolder(const std::optional<fs::path>& given) {
  InstallerConfig config = MinecraftPlugin::Configuration();
  const fs::path gameFolder = ChosenGameFolder(given, config);
  config.settings["game.dir"] = gameFolder.string();
  MinecraftPlugin::Configure(config);
  return gameFolder;
}

void StartPluginForCommand() {
  using namespace Platform::Java;
  JavaObject activity = Activity::Current();
  CallStaticVoid(LoomwingMods::Install::kPluginClass, "Init", activity);
  activity.Reset();
  Activity::Release();
}
