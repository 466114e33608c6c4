#pragma once
// Where the installer plugin looks for the game: the configured "game.dir" setting (a leading
// ~ is the home folder), else the user's game folder as Platform::UserFolders decides it. The
// same folder the plugin is handed, so the app and the plugin look at one folder.
#include <filesystem>

#include "install/InstallerConfig.h"

namespace LoomwingMods::Install {

std::filesystem::path GameFolderFor(const InstallerConfig& config);

}  // namespace LoomwingMods::Install
