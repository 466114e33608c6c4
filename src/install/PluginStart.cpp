#include "install/PluginStart.h"

#include "install/MinecraftPlugin.h"
#include "install/PluginNames.h"
#include "platform/java/Java.h"
#include "platform/log/Log.h"

namespace LoomwingMods::Install {

InstallerConfig StartPluginFor(const std::filesystem::path& gameFolder) {
  using namespace Platform::Java;
  InstallerConfig config = MinecraftPlugin::Configuration();
  config.settings[InstallerConfig::kGameDirSetting] = gameFolder.string();
  // The command prints its own answer; the plugin's log lines follow --verbose and --quiet.
  config.settings[InstallerConfig::kLogLevelSetting] = Platform::Log::ConsoleLevelName();
  MinecraftPlugin::Configure(config);
  JavaObject activity = Activity::Current();
  CallStaticVoid(LoomwingMods::Install::kPluginClass, "Init", activity);
  activity.Reset();
  Activity::Release();
  return config;
}

}  // namespace LoomwingMods::Install
