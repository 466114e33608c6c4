#pragma once
// The installer plugin made ready for one command: the bridge's configuration with the command's
// game folder, then the plugin's Init with that activity. Throws JavaException when the plugin
// cannot be started.
#include <filesystem>

#include "install/InstallerConfig.h"

namespace LoomwingMods::Install {

// Answers the configuration the plugin was started with.
InstallerConfig StartPluginFor(const std::filesystem::path& gameFolder);

}  // namespace LoomwingMods::Install
