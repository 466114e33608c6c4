#pragma once
// What the game-folder commands (list, worlds, remove, enable, disable, history, undo) share: the
// plugin started for the command's game folder before its work, and an answer printed as the
// command line promises (its JSON object with --json; a refusal as one line on `err`).
#include <string>

#include "install/CommandInput.h"
#include "install/GameFolderAnswer.h"

namespace LoomwingMods::Install::CommandAnswer {

using JsonOf = std::string (*)(const GameFolderAnswer&, const std::string&);
using Action = int (*)(const CommandInput&);

// The JSON object with --json, else nothing; a refusal's line on `err`. Answers the exit status.
int Print(const CommandInput& input, const GameFolderAnswer& answer, JsonOf json, const std::string& refusalLine);
// Starts the plugin for the command's game folder, then runs the action; a plugin that cannot be
// started is a refusal, printed as the action's answers are.
int WithPlugin(Action action, JsonOf json, const CommandInput& input);
// What --force would do, after a refusal because something needs the packs: " (--force DOING all the same)".
std::string ForceHint(const GameFolderAnswer& answer, const char* doing);

}  // namespace LoomwingMods::Install::CommandAnswer
