#pragma once
// The command-line plan of an import:
//
//   loomwing-mods inspect FILE [--game-dir DIR]
//
// asks the installer plugin what importing FILE into the game folder would do (its InspectMod,
// which changes nothing) and prints each piece with its action: added, replaced (with the
// installed version) or already installed. Exit status: 0 it would install or is installed,
// 1 it would be refused (the reason on `err`) or the plugin could not answer.
#include "install/CommandInput.h"

int RunInspectCommand(const CommandInput& input);
