#include "platform/prefs/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

#include "platform/log/Log.h"

namespace Platform {
namespace {

constexpr const char* kFolderName = "loomwing-mods";

std::mutex overrideMutex;
std::optional<std::filesystem::path> overrideFolder;

std::optional<std::filesystem::path> PathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> HomeFolder() {
  if (auto home = PathFromEnvironment("HOME")) return home;
  // HOME can be missing under service managers; the account database still knows it.
  std::string buffer(16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0') {
    return std::filesystem::path(found->pw_dir);
  }
  return std::nullopt;
}

std::filesystem::path DefaultFolder() {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (auto xdg = PathFromEnvironment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
    return *xdg / kFolderName;
  }
  if (auto home = HomeFolder()) return *home / ".local" / "share" / kFolderName;
  static std::once_flag warned;
  std::call_once(warned, [] {
    Log::Warning("DataFolder: no home folder is known; using ./.loomwing-mods for persistent data");
  });
  return std::filesystem::absolute(std::filesystem::path(".") / ("." + std::string(kFolderName)));
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  {
    std::lock_guard lock(overrideMutex);
    if (overrideFolder) return *overrideFolder;
  }
  if (auto fromEnvironment = PathFromEnvironment("LOOMWING_DATA_DIR")) {
    return std::filesystem::absolute(*fromEnvironment);
  }
  return DefaultFolder();
}

void DataFolder::SetOverride(std::filesystem::path folder) {
  std::lock_guard lock(overrideMutex);
  overrideFolder = std::filesystem::absolute(folder);
}

void DataFolder::ClearOverride() {
  std::lock_guard lock(overrideMutex);
  overrideFolder.reset();
}

}  // namespace Platform
