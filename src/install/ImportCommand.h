#pragma once
// The command-line import for desktop players:
//
//   loomwing-mods import FILE [--game-dir DIR]
//
// imports FILE (.mcpack, .mcaddon, .mcworld, .mctemplate) into the game's data folder through the
// same installer plugin the app uses (ApplyMod with the file's absolute path and its stem as the
// save name), waits for the plugin's report (at most kImportTimeout) and prints the folders this
// import added or replaced under the game folder, as the plugin reports them (never what another
// import running at the same time changed), or the plugin's message. Names are printed with
// control characters escaped, one line each.
//
// Exit codes: 0 installed (or already installed), 1 not installed (the plugin refused the file,
// the plugin could not be started, or no report came in time), 2 usage error (usage printed).
// The game folder: DIR; else the configured "game.dir" setting; else the launcher's default,
// $XDG_DATA_HOME/mcpelauncher/games/com.mojang (~/.local/share/... when XDG_DATA_HOME is unset).
//
// MinecraftPlugin::Configure may be called first (class path, package id, settings); the
// command uses that configuration with the game folder set. It makes the calling thread the
// main thread and runs the plugin's report there, through the main-thread dispatcher.
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

inline constexpr std::chrono::seconds kImportTimeout{120};

// argv as main received it: argv[1] is "import".
int RunImportCommand(int argc, char** argv);

// The same with the words after "import", the output streams and the time-out given.
int RunImportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                     std::chrono::milliseconds timeout = kImportTimeout);

// The plan of an import, changing nothing:
//
//   loomwing-mods inspect FILE [--game-dir DIR]
//
// prints each piece FILE holds and what an import would do with it (add, replace an installed
// version, already installed), or the refusal and its reason. The game folder is chosen as for
// import. Exit codes: 0 it would install or is installed, 1 it would be refused (or the plugin
// could not be started), 2 usage error. argv as main received it: argv[1] is "inspect".
int RunInspectCommand(int argc, char** argv);
int RunInspectCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
