#pragma once
// How the app reaches the installer plugin: the program fills this in once, before the first
// use of the bridge, and hands it to MinecraftPlugin::Configure.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace LoomwingMods::Install {

struct InstallerConfig {
  static constexpr const char* kGameDirSetting = "game.dir";
  static constexpr const char* kLogLevelSetting = "log.level";

  // The app's package identifier; the content-provider authority is this + ".provider".
  std::string packageId = "com.loomwing.mods";
  // Java class path entries after the bridge's own jar. Empty: the plugin jar found beside the
  // program (plugin/loomwing-plugin.jar) or named by $LOOMWING_PLUGIN_JAR.
  std::vector<std::string> classPath;
  // The activity's files folder. Empty: the persistent data folder (Platform::DataFolder).
  std::filesystem::path dataFolder;
  // The packaged assets folder; its "addons" folder holds the add-on files to stage.
  std::filesystem::path packagedAssetsFolder;
  // The plugin's settings, read in its Init: "game.dir" (when empty, Configure sets the folder
  // Platform::UserFolders decides), "launcher.command", "import.maxEntries", "import.maxBytes",
  // "import.maxRatio", "import.ratioFrom", "import.maxDepth", "import.lockWaitMillis" (see
  // plugin/README.md).
  std::map<std::string, std::string> settings;
};

}  // namespace LoomwingMods::Install
