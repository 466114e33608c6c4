#pragma once
// What an import of one add-on file would do (or did), as the installer plugin answers it: the
// pieces the file holds and, for each, whether it would be added, replace an installed version or
// is installed already; or the refusal and its reason. Read from the plugin's JSON answer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "install/Refusal.h"

namespace LoomwingMods::Install {

struct ImportPlanPiece {
  std::string kind;  // behavior_pack, resource_pack, skin_pack, world_template, world
  std::string name;
  std::string uuid;     // empty for a world
  std::string version;  // empty for a world
  std::string action;   // add, replace, installed
  std::string installedVersion;  // replace and installed only
  std::string folder;            // relative to gameDir
  // The lowest game version the pack's manifest declares ("1.20.0"); empty when none, and for a world.
  std::string minEngineVersion;
  std::vector<std::string> otherCopies = {};  // replace: older copies of the pack, which go
};

// A world whose list names a pack the import replaces, rewritten to the new version.
struct ImportPlanWorld {
  std::string folder;  // under minecraftWorlds
  std::string name;
};

struct ImportPlan {
  enum class Outcome { Install, AlreadyInstalled, Refused };
  Outcome outcome = Outcome::Refused;
  std::string file, gameDir;
  // Why, when refused: the plugin's code, parameters and English message ("reason").
  Refusal refusal;
  std::vector<ImportPlanPiece> pieces;
  std::vector<ImportPlanWorld> worlds;

  // None when the text is not a plan (not JSON, or no known outcome).
  static std::optional<ImportPlan> FromJson(std::string_view json);
  static ImportPlan Refused(std::string file, Refusal refusal);
};

// Text for one line of a terminal: control characters written as escapes (\n, \t, \x07).
std::string PrintableText(std::string_view text);

}  // namespace LoomwingMods::Install
