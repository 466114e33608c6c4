#pragma once
// The command-line import for desktop players:
//
//   loomwing-mods import FILE... [--game-dir DIR]
//
// imports each FILE (.mcpack, .mcaddon, .mcworld, .mctemplate), in turn, into the game folder
// through the same installer plugin the app uses (ApplyMod with the file's absolute path and its
// stem as the save name), waits for the plugin's report (at most the input's answer time-out) and
// prints the folders this import added or replaced under the game folder, as the plugin reports
// them (never what another import running at the same time changed), or, on `err`, the file's
// name and the plugin's message. Names are printed with control characters escaped, one line
// each. Every file is tried, whatever became of the ones before.
//
// Exit status: 0 every file installed (or already installed), 1 some file not installed (the
// plugin refused it, could not be started, or gave no report in time).
//
// MinecraftPlugin::Configure may be called first (class path, package id, settings); the
// command uses that configuration with the game folder set. It makes the calling thread the
// main thread and runs the plugin's report there, through the main-thread dispatcher.
#include "install/CommandInput.h"

namespace LoomwingMods::Install {

int RunImportCommand(const CommandInput& input);

}  // namespace LoomwingMods::Install
