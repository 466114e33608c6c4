#pragma once
// Where the installer plugin looks for the game: the configured "game.dir" setting (a leading
// ~ is the home folder), else the Linux launcher's folder,
// $XDG_DATA_HOME/mcpelauncher/games/com.mojang (~/.local/share/... when XDG_DATA_HOME is unset).
// The same choice the plugin makes in its Init, so the app and the plugin look at one folder.
#include <filesystem>

#include "install/InstallerConfig.h"

namespace LoomwingMods::Install {

std::filesystem::path GameFolderFor(const InstallerConfig& config);

}  // namespace LoomwingMods::Install
