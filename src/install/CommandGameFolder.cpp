#include "install/CommandGameFolder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "install/MinecraftPlugin.h"
#include "install/PluginNames.h"
#include "platform/java/Java.h"

namespace {

namespace fs = std::filesystem;

fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) : fs::current_path();
}

fs::path ExpandHome(const std::string& path) {
  if (path == "~" || path.starts_with("~/")) return HomeFolder() / path.substr(std::min<std::size_t>(2, path.size()));
  return path;
}

// The same choice the plugin makes in Init, so both look at the same folder.
fs::path ChosenGameFolder(const std::optional<fs::path>& given, const InstallerConfig& config) {
  if (given) return fs::absolute(*given).lexically_normal();
  if (auto setting = config.settings.find("game.dir"); setting != config.settings.end() && !setting->second.empty()) {
    return fs::absolute(ExpandHome(setting->second)).lexically_normal();
  }
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const fs::path base = dataHome && *dataHome ? fs::path(dataHome) : HomeFolder() / ".local" / "share";
  return fs::absolute(base / "mcpelauncher" / "games" / "com.mojang").lexically_normal();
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
