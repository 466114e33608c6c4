#pragma once
// What a packaged add-on holds, as the plan of importing it reads it from the add-on's own
// manifests: its pieces (the kind and version of each) and the lowest game version on which all
// of them run. The pages state these facts, so they can never drift from the packs.
#include <string>
#include <vector>

#include "install/ImportPlan.h"

namespace LoomwingMods::Core {

struct AddonFacts {
  struct Piece {
    std::string kind;     // behavior_pack, resource_pack, skin_pack, world_template, world
    std::string version;  // empty for a world
  };
  std::vector<Piece> pieces;  // in the plan's order
  // The highest of the pieces' lowest game versions: the game must be at least that for every
  // piece to run. Empty when no piece declares one.
  std::string minEngineVersion;

  // No pieces when the plan lists none: the file could not be read.
  static AddonFacts FromPlan(const Install::ImportPlan& plan);
  bool Known() const { return !pieces.empty(); }
};

}  // namespace LoomwingMods::Core
