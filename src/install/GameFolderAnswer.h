#pragma once
// The installer plugin's answers about the game folder (what is installed, the worlds) and about
// the changes it was asked for (turn packs on or off in a world, remove packs), read from its JSON.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "install/Refusal.h"

namespace LoomwingMods::Install {

struct PackNeed {
  std::string uuid;
  std::string version;  // the lowest it names; empty when none
};

struct InstalledPack {
  std::string kind;  // behavior_pack, resource_pack, skin_pack, world_template
  std::string name, uuid, version;
  std::string folder;  // relative to the game folder: "behavior_packs/NAME"
  std::vector<PackNeed> dependencies;  // the packs its manifest needs (listed packs only)
};

struct GameWorldEntry {
  std::string folder;  // the world's folder name under minecraftWorlds
  std::string name;    // what the game shows (levelname.txt)
  std::vector<std::string> packs;    // uuids the world has turned on (world lists only)
  std::vector<std::string> missing;  // those of them that are not installed (world lists only)
};

// A pack a change concerned: its version before and after, in the game folder (in the world's
// lists for turning on and off); empty for none.
struct HistoryPack {
  std::string uuid, name, kind, from, to;
};

// One change of the game folder's history (see the plugin's History).
struct HistoryChange {
  int id = 0;
  std::int64_t time = 0;  // milliseconds since 1970, UTC
  std::string kind;       // import, remove, enable, disable, undo
  std::string what;       // the add-on file, the packs removed, the world, the number of the change undone
  std::vector<HistoryPack> packs;
  std::vector<GameWorldEntry> worlds;  // folder and name only
  std::int64_t bytes = 0;  // of what the history keeps for it
  int undoes = 0;          // an undo's change
  int undoneBy = 0;        // the undo that reversed it
  bool undoable = false;
  std::string whyNot;  // why it cannot be undone now
};

struct GameFolderAnswer {
  enum class Outcome { Done, Unchanged, Refused };
  Outcome outcome = Outcome::Refused;
  std::string gameDir;
  // Why, when refused: the plugin's code, parameters and English message ("reason").
  Refusal refusal;
  std::vector<InstalledPack> packs;    // listed, or removed
  std::vector<GameWorldEntry> worlds;  // listed, or edited by a removal
  GameWorldEntry world;                // the world turned on or off
  std::vector<std::string> changed;    // uuids added to, updated in or taken out of that world
  std::vector<std::string> missing;    // forced past: dependencies not installed ("uuid version")
  // A refusal because something needs what would go: the installed packs that need it, and the
  // worlds that have it on. Asked again with force, the change is made all the same.
  std::vector<InstalledPack> neededBy;
  std::vector<GameWorldEntry> onIn;
  // The history, newest first, and its bound; an undo's change and the undo's own entry.
  std::vector<HistoryChange> changes;
  std::int64_t maxChanges = 0, maxBytes = 0;
  HistoryChange undone, undo;
  // The history's number of the change made (a removal's), for undoing it; 0 for none.
  int change = 0;
  bool Needed() const { return !neededBy.empty() || !onIn.empty(); }

  // None when the text is not such an answer (not JSON, or no known outcome).
  static std::optional<GameFolderAnswer> FromJson(std::string_view json);
  static GameFolderAnswer Refused(Refusal refusal);
};

}  // namespace LoomwingMods::Install
