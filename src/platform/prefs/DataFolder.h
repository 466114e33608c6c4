#pragma once
// The app's persistent data folder: where the preference store and staged add-ons live.
// Resolution order: the override set by SetOverride (tests), the environment variable
// LOOMWING_DATA_DIR, $XDG_DATA_HOME/loomwing-mods, ~/.local/share/loomwing-mods.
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
