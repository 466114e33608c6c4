#include "platform/prefs/DataFolder.h"

#include <mutex>
#include <optional>

#include "platform/prefs/UserFolders.h"

namespace Platform {
namespace {

std::mutex overrideMutex;
std::optional<std::filesystem::path> overrideFolder;

}  // namespace

std::filesystem::path DataFolder::Path() {
  {
    std::lock_guard lock(overrideMutex);
    if (overrideFolder) return *overrideFolder;
  }
  return UserFolders::Resolve().data;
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
