#pragma once
// The command-line plan of an import:
//
//   loomwing-mods inspect FILE [--check] [--game-dir DIR]
//
// asks the installer plugin what importing FILE into the game folder would do (its InspectMod,
// which changes nothing) and prints each piece with its action: added, replaced (with the
// installed version) or already installed. With --check it also prints what the game would find
// broken in the file (the plugin's CheckMod), against the player's installed game or the bundled
// index, saying which. Exit status: 0 it would install or is installed (whatever the check
// found: a check informs), 1 it would be refused (the reason on `err`) or the plugin could not
// answer.
#include "install/CommandInput.h"

namespace LoomwingMods::Install {

int RunInspectCommand(const CommandInput& input);

}  // namespace LoomwingMods::Install
