#pragma once
// The game's Linux launcher (the one whose data folder is ~/.local/share/mcpelauncher), as the
// desktop knows it: its desktop entries (the Qt launcher's own and its Flatpak's), its programs,
// and its import command lines. The Qt launcher opens a file it is given with the default
// profile: it starts the game, which imports the file; the game client itself takes
// --import-file-path FILE.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/DesktopEntry.h"

namespace Platform {

struct GameLauncher {
  // The desktop entry our own installation puts in place: never a way to the game.
  static constexpr const char* kOwnDesktopId = "com.loomwing.mods.desktop";
  static constexpr const char* kName = "Minecraft Bedrock Launcher";
  static constexpr const char* kUiProgram = "mcpelauncher-ui-qt";
  static constexpr const char* kClientProgram = "mcpelauncher-client";
  static constexpr const char* kFlatpakId = "io.mrarm.mcpelauncher";

  // Whether the entry starts the game's launcher: by its id, its program, or the Flatpak it runs.
  static bool Is(const DesktopEntry& entry);
  // The launcher's own import command line for `file`, when one of its programs is on PATH.
  static std::optional<std::vector<std::string>> ImportCommand(const std::string& file);
  // Its programs, as a reason names them.
  static std::string Programs();
};

}  // namespace Platform
