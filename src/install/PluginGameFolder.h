#pragma once
// Asks the installer plugin, synchronously and on the calling thread (any but the main thread in
// the app), about the game folder or for a change to it. Never throws: a Java failure or an
// answer that is not one becomes a refusal whose reason says so. The plugin must have been given
// its settings (Init) first. Pack names are uuids or pack folders ("behavior_packs/NAME").
#include <string>
#include <vector>

#include "install/GameFolderAnswer.h"

namespace LoomwingMods::Install {

GameFolderAnswer ListPacksWithPlugin();
GameFolderAnswer ListWorldsWithPlugin();
// force: past what the plugin refuses for dependencies (see MinecraftPlugin.h).
GameFolderAnswer EnablePacksWithPlugin(const std::string& world, const std::vector<std::string>& packs, bool force);
GameFolderAnswer DisablePacksWithPlugin(const std::string& world, const std::vector<std::string>& packs, bool force);
// The history of changes, newest first; an undo of change `id` ("" for the newest not undone).
GameFolderAnswer HistoryWithPlugin();
GameFolderAnswer UndoWithPlugin(const std::string& id, bool force);
GameFolderAnswer RemovePacksWithPlugin(const std::vector<std::string>& packs, bool alsoFromWorlds, bool force);

}  // namespace LoomwingMods::Install
