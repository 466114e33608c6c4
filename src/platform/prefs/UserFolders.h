#pragma once
// The one place that decides the two folders of a user the app works with: its own persistent
// data folder and the game's data folder (com.mojang), following the XDG base-directory rules.
//
//   data: the given folder; else $LOOMWING_DATA_DIR; else $XDG_DATA_HOME/loomwing-mods; else
//         ~/.local/share/loomwing-mods
//   game: the given folder; else $XDG_DATA_HOME/mcpelauncher/games/com.mojang; else
//         ~/.local/share/mcpelauncher/games/com.mojang
//
// A relative or empty XDG_DATA_HOME is ignored, as the XDG rules say. The home folder is $HOME,
// else the account database's; with neither, the current folder stands in (with a warning).
// A given folder that starts with ~ is under the home folder. Results are absolute and normal.
// Nothing is created on disk.
#include <filesystem>

namespace Platform {

struct UserFolders {
  std::filesystem::path data;
  std::filesystem::path game;

  static UserFolders Resolve(const std::filesystem::path& givenData = {}, const std::filesystem::path& givenGame = {});
  // The home folder: $HOME, else the account database's, else the current folder (warned once).
  static std::filesystem::path Home();
};

}  // namespace Platform
