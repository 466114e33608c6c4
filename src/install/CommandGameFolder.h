#pragma once
// The game folder a command-line command works on, and the plugin started for it. The folder:
// the one given (--game-dir); else the configured "game.dir" setting; else the launcher's
// default, $XDG_DATA_HOME/mcpelauncher/games/com.mojang (~/.local/share/... when unset).
#include <filesystem>
#include <optional>

// Configures the bridge (MinecraftPlugin::Configure) with that folder as "game.dir"; returns it.
std::filesystem::path ConfigureCommandGameFolder(const std::optional<std::filesystem::path>& given);

// Gives the plugin its settings (Init with the configured activity). Throws when Java fails.
void StartPluginForCommand();
