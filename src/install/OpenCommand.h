#pragma once
// The command line's hand-off to the game, the automatic install's way:
//
//   loomwing-mods open FILE [--json]
//
// hands the add-on FILE (.mcpack, .mcaddon, .mcworld, .mctemplate) to the application the
// desktop opener chooses (the game's launcher first, never this app; see
// platform/services/FileHandlerChooser.h), prints which one and the command it started, and
// returns without waiting for it. Exit status: 0 handed on, 1 not (no such file, not an add-on
// file, the game's launcher was not found, or it could not be started; the reason is on `err`).
// With --json, the same as one object (CommandJson::Handoff) on `out`.
#include "install/CommandInput.h"

namespace LoomwingMods::Install {

int RunOpenCommand(const CommandInput& input);

}  // namespace LoomwingMods::Install
