#pragma once
// The app's persistent key-value preferences: integers and texts under text keys, held in memory
// and written to a JSON file (see PreferenceFormat.h) by Save().
//
// Typed entries: a key holds either an integer or a text. GetInt on a text key and GetString on
// an integer key return the default; a Set of the other type replaces the entry and its type.
//
// Guarantees:
// - Save() replaces the file atomically and durably: after a crash or power loss at any moment the
//   file holds either the old or the new content. A failed Save logs an error, returns false and
//   keeps every value in memory, still unsaved.
// - A file that cannot be read or parsed is never overwritten: it is moved aside to
//   "<file>.corrupt-<UTC time>" with its bytes intact, a warning says so, and the store starts empty.
//   Temporary files left by an interrupted save are removed on load (one process owns a file).
// - Values set but not saved are lost on a crash. The process-wide instance is also saved on an
//   orderly exit: Instance() registers SaveOnExit with std::atexit, so returning from main or
//   calling std::exit saves it when it has unsaved changes. _exit, abort and fatal signals do not.
// - Meant for the main thread; every call is still serialized by one mutex per store, so a save
//   from the exit handler never interleaves with a call on another thread.
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceEntries.h"

namespace Platform {

class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.json";

  // The process-wide store on DataFolder::Path() / kFileName, loaded on first use.
  static PreferenceStore& Instance();
  // Saves the process-wide store if it exists and has unsaved changes. Runs by itself at exit;
  // a host may call it earlier, for example when the app is sent to the background.
  static void SaveOnExit();
  // Tests only: forgets the process-wide store without saving, as if the process had ended, so
  // the next Instance() loads afresh from the data folder. Earlier Instance() references dangle.
  static void ResetInstanceForTests();

  // A store on an explicit file, loaded at once. The folder is created by the first Save.
  // Such a store saves only when asked: destroying it drops unsaved changes, as a crash would.
  explicit PreferenceStore(std::filesystem::path file);
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  bool Save();
  // Drops unsaved changes and reads the file again.
  void Reload();
  bool HasUnsavedChanges() const;
  const std::filesystem::path& FilePath() const { return file_; }

 private:
  void LoadLocked();
  void StartEmptyInstead(const std::string& reason);
  bool MoveUnreadableFileAside(const std::string& reason);
  void SetValueLocked(std::string_view key, PreferenceValue value);
  bool SaveLocked();
  bool WriteFileLocked(std::string& reason);

  mutable std::mutex mutex_;
  const std::filesystem::path file_;
  PreferenceEntries entries_;
  bool unsaved_ = false;
  // An unreadable file that could not be moved aside yet; saving must not replace it.
  bool unreadableFileInPlace_ = false;
};

}  // namespace Platform
