#pragma once
// The command-line view and care of what is installed, for desktop players:
//
//   loomwing-mods list    [--json] [--game-dir DIR]   installed packs: kind, name, version, uuid, folder
//   loomwing-mods worlds  [--json] [--game-dir DIR]   the worlds, played last first, their packs on and missing
//   loomwing-mods remove  UUID|FOLDER... [--from-worlds] [--force] [--json] [--game-dir DIR]
//   loomwing-mods enable  FILE|UUID|FOLDER... --world NAME [--force] [--json] [--game-dir DIR]
//   loomwing-mods disable FILE|UUID|FOLDER... --world NAME [--force] [--json] [--game-dir DIR]
//
// remove takes the named packs (a uuid: every installed copy; a folder as list prints it) out of
// the game folder, all or nothing; --from-worlds also takes them out of the worlds that have them
// on. enable turns installed packs on in one world (named as the game shows it, or by its folder)
// on top of its other packs, with the installed packs they depend on; disable takes them out of
// it. An add-on FILE names the packs it holds. A pack that installed packs or worlds need is not
// removed or turned off, nor one turned on whose dependency is missing, unless --force. The game
// folder is chosen as for import. Exit codes: 0 done (or nothing to change), 1 refused (one line
// on `err`) or the plugin could not be started (usage errors are the command line's). Each takes
// the command line's checked words (see CommandInput.h).
#include "install/CommandInput.h"

namespace LoomwingMods::Install {

int RunListCommand(const CommandInput& input);
int RunWorldsCommand(const CommandInput& input);
int RunRemoveCommand(const CommandInput& input);
int RunEnableCommand(const CommandInput& input);
int RunDisableCommand(const CommandInput& input);

}  // namespace LoomwingMods::Install
