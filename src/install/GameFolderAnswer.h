#pragma once
// The installer plugin's answers about the game folder (what is installed, the worlds) and about
// the changes it was asked for (turn packs on or off in a world, remove packs), read from its JSON.
#include <optional>

#include "install/Refusal.h"
#include <string>
#include <string_view>
#include <vector>

struct InstalledPack {
  std::string kind;  // behavior_pack, resource_pack, skin_pack, world_template
  std::string name, uuid, version;
  std::string folder;  // relative to the game folder: "behavior_packs/NAME"
};

struct GameWorldEntry {
  std::string folder;  // the world's folder name under minecraftWorlds
  std::string name;    // what the game shows (levelname.txt)
  std::vector<std::string> packs;  // uuids the world has turned on (world lists only)
};

struct GameFolderAnswer {
  enum class Outcome { Done, Unchanged, Refused };
  Outcome outcome = Outcome::Refused;
  std::string gameDir;
  // Why, when refused: the plugin's code, parameters and English message ("reason").
  LoomwingMods::Refusal refusal;
  std::vector<InstalledPack> packs;    // listed, or removed
  std::vector<GameWorldEntry> worlds;  // listed, or edited by a removal
  GameWorldEntry world;                // the world turned on or off
  std::vector<std::string> changed;    // uuids added to or taken out of that world

  // None when the text is not such an answer (not JSON, or no known outcome).
  static std::optional<GameFolderAnswer> FromJson(std::string_view json);
  static GameFolderAnswer Refused(LoomwingMods::Refusal refusal);
};
