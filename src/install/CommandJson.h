#pragma once
// The machine-readable answers of the subcommands (--json): one compact JSON object per command
// on standard output, its members always present, in a fixed order (README: "--json"). Built
// from the answers as the command read them, so a change inside the plugin's own JSON does not
// change what scripts read.
#include <string>
#include <vector>

#include "install/AddonCheckReport.h"
#include "install/GameFolderAnswer.h"
#include "install/ImportPlan.h"
#include "platform/services/FileHandlerChooser.h"

namespace LoomwingMods::Install::CommandJson {

// A refusal ends its object with "code" and "params": {name: text}, the reason by its stable
// name (plugin/README.md, "Refusals", and the app's own in Refusal.h).

// list: {"outcome", "reason"?, "gameDir", "packs": [pack], "code"?, "params"?}
std::string Packs(const GameFolderAnswer& answer, const std::string& gameDir);
// worlds: {"outcome", "reason"?, "gameDir", "worlds": [{"name", "folder", "packs", "missing"}], "code"?, "params"?}
std::string Worlds(const GameFolderAnswer& answer, const std::string& gameDir);
// remove: {"outcome", "reason"?, "gameDir", "packs": [pack], "worlds": [world], "neededBy": [pack], "onIn": [world],
//          "code"?, "params"?}
std::string Removal(const GameFolderAnswer& answer, const std::string& gameDir);
// enable, disable: {"outcome", "reason"?, "gameDir", "world": world, "changed", "missing", "neededBy", "onIn",
//                   "code"?, "params"?}
std::string Switch(const GameFolderAnswer& answer, const std::string& gameDir);
// history: {"outcome", "reason"?, "gameDir", "maxChanges", "maxBytes", "changes": [change], "code"?, "params"?},
// newest first
std::string History(const GameFolderAnswer& answer, const std::string& gameDir);
// undo: {"outcome", "reason"?, "gameDir", "undone": change, "undo": change, "neededBy": [pack], "onIn": [world],
// "code"?, "params"?}
std::string Undo(const GameFolderAnswer& answer, const std::string& gameDir);
// inspect: {"outcome", "reason"?, "file", "gameDir", "pieces": [piece], "worlds": [world], "code"?, "params"?,
// "check": check}, check: {"outcome": "checked" | "refused" | "skipped", "reason"?, "facts": {"source",
// "version", "folder"}, "findings": [{"file", "message"}], "code"?, "params"?}
std::string Plan(const ImportPlan& plan, const std::string& gameDir, const AddonCheckReport& check = {});
// open: {"outcome": "opened" | "refused", "reason"?, "file", "handler": {"name", "desktopId", "command"}}, the
// handler's members empty when refused
std::string Handoff(const std::string& file, const Platform::FileHandler* handler, const std::string& reason);
// import: {"outcome", "gameDir", "files": [{"file", "outcome", "reason"?, "pieces", "worlds", "code"?, "params"?}]}
std::string Imports(const std::vector<ImportPlan>& reports, const std::string& gameDir);

}  // namespace LoomwingMods::Install::CommandJson
