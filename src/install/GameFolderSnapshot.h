#pragma once
// What the game's data folder (com.mojang) holds, pack folder by pack folder, so that the
// command-line import can tell what an import added or replaced.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace LoomwingMods::Install {

class GameFolderSnapshot {
 public:
  struct Change {
    enum class Kind { Added, Replaced };
    Kind kind;
    std::string folder;  // relative to the game folder, e.g. "behavior_packs/Dragon Flight BP"
  };

  // The folders inside behavior_packs, resource_packs, skin_packs, world_templates and
  // minecraftWorlds; missing or unreadable places count as empty.
  static GameFolderSnapshot Take(const std::filesystem::path& gameFolder);

  // Folders that are new, or were put in place anew (an upgrade), since `before`, sorted.
  std::vector<Change> ChangesSince(const GameFolderSnapshot& before) const;

 private:
  // A folder's modification time and that of its manifest.json or level.dat: an import moves a
  // freshly unpacked folder into place, so both differ from the ones it replaced.
  using Fingerprint = std::pair<std::filesystem::file_time_type, std::filesystem::file_time_type>;
  static Fingerprint FingerprintOf(const std::filesystem::path& folder);

  std::map<std::string, Fingerprint> folders_;
};

}  // namespace LoomwingMods::Install
