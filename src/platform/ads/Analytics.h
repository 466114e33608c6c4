#pragma once
// The analytics service as a desktop simulator: each event becomes one JSON line
//   {"time": "2025-01-31T12:34:56.789Z", "event": "<name>"}
// appended to analytics.jsonl in the data folder. Thread-safe. A folder that cannot be written
// gets a warning and the event is dropped; nothing else happens.
// The folder: the one set with SetFolder, else the app's data folder (Platform::DataFolder:
// $LOOMWING_DATA_DIR, $XDG_DATA_HOME/loomwing-mods, ~/.local/share/loomwing-mods).
#include <filesystem>
#include <string_view>

namespace Platform {

class Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static void SendEvent(std::string_view name);

  static void SetFolder(std::filesystem::path folder);
  // Back to following the app's data folder.
  static void ClearFolder();
  static std::filesystem::path Folder();
  static std::filesystem::path FilePath() { return Folder() / kFileName; }
  static std::filesystem::path DefaultFolder();
};

}  // namespace Platform
