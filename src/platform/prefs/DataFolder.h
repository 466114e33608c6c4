#pragma once
// The app's persistent data folder: where the preference store and staged add-ons live.
// The override set by SetOverride (the command line's --data-dir, tests), else the folder
// UserFolders decides.
// Guarantees: thread-safe; Path() never creates anything on disk (whoever writes there creates it).
#include <filesystem>

namespace Platform {

class DataFolder {
 public:
  static std::filesystem::path Path();
  static void SetOverride(std::filesystem::path folder);
  static void ClearOverride();
};

}  // namespace Platform
