#pragma once
// The history of changes to the game folder, and undoing one, for desktop players:
//
//   loomwing-mods history [--json] [--game-dir DIR]
//   loomwing-mods undo [ID] [--force] [--json] [--game-dir DIR] [--game-running-ok]
//
// history lists the changes the plugin recorded (imports that added or replaced packs, removals,
// packs turned on or off in a world, undos), newest first: when, what kind, what was named, each
// pack from which version to which, the worlds, and whether it can be undone now. undo reverses
// change ID (by default the newest one neither undone nor an undo) as one new change: what it
// replaced or removed back in place, the world lists as they were. It refuses, changing nothing,
// when a later change depends on it, a kept copy is gone, or (unless --force) the packs it would
// take away are needed by installed packs or on in a world. Exit codes: 0 done, 1 refused (one
// line on `err`) or the plugin could not be started. Each takes the command line's checked words
// (see CommandInput.h).
#include "install/CommandInput.h"

namespace LoomwingMods::Install {

int RunHistoryCommand(const CommandInput& input);
int RunUndoCommand(const CommandInput& input);

}  // namespace LoomwingMods::Install
