#include "install/GameFolderSnapshot.h"

#include <system_error>

namespace LoomwingMods::Install {
namespace {

constexpr const char* kContentFolders[] = {"behavior_packs", "resource_packs", "skin_packs", "world_templates",
                                           "minecraftWorlds"};

std::filesystem::file_time_type ModifiedAt(const std::filesystem::path& path) {
  std::error_code error;
  auto time = std::filesystem::last_write_time(path, error);
  return error ? std::filesystem::file_time_type::min() : time;
}

}  // namespace

GameFolderSnapshot GameFolderSnapshot::Take(const std::filesystem::path& gameFolder) {
  GameFolderSnapshot snapshot;
  for (const char* content : kContentFolders) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(gameFolder / content, error), end; !error && it != end;
         it.increment(error)) {
      std::error_code kindError;
      if (!it->is_directory(kindError)) continue;
      snapshot.folders_[std::string(content) + "/" + it->path().filename().string()] = FingerprintOf(it->path());
    }
  }
  return snapshot;
}

GameFolderSnapshot::Fingerprint GameFolderSnapshot::FingerprintOf(const std::filesystem::path& folder) {
  auto marker = ModifiedAt(folder / "manifest.json");
  if (marker == std::filesystem::file_time_type::min()) marker = ModifiedAt(folder / "level.dat");
  return {ModifiedAt(folder), marker};
}

std::vector<GameFolderSnapshot::Change> GameFolderSnapshot::ChangesSince(const GameFolderSnapshot& before) const {
  std::vector<Change> changes;
  for (const auto& [folder, fingerprint] : folders_) {
    auto old = before.folders_.find(folder);
    if (old == before.folders_.end()) {
      changes.push_back({Change::Kind::Added, folder});
    } else if (old->second != fingerprint) {
      changes.push_back({Change::Kind::Replaced, folder});
    }
  }
  return changes;
}

}  // namespace LoomwingMods::Install
