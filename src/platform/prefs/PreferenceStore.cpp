#include "platform/prefs/PreferenceStore.h"

#include <cstdlib>
#include <ctime>

#include "platform/log/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceFormat.h"

namespace Platform {
namespace {

constexpr std::size_t kMaxReasonLength = 200;

std::mutex instanceMutex;
// Never destroyed at exit: static destructors in other files may still reach the store.
PreferenceStore* instance = nullptr;

// Reasons may quote bytes of a broken file; the log gets printable ASCII of a bounded length.
std::string Printable(std::string_view reason) {
  std::string printable;
  for (const char raw : reason.substr(0, kMaxReasonLength)) {
    const auto c = static_cast<unsigned char>(raw);
    printable.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
  }
  if (reason.size() > kMaxReasonLength) printable += "...";
  return printable;
}

std::string CorruptSuffix() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return std::string(".corrupt-") + stamp;
}

void RegisterExitSaveOnce() {
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit(&PreferenceStore::SaveOnExit); });
}

}  // namespace

PreferenceStore& PreferenceStore::Instance() {
  std::lock_guard lock(instanceMutex);
  if (!instance) {
    // Loading logs, so the log exists before the exit handler is registered and outlives it.
    instance = new PreferenceStore(DataFolder::Path() / kFileName);
    RegisterExitSaveOnce();
  }
  return *instance;
}

void PreferenceStore::SaveOnExit() {
  std::lock_guard lock(instanceMutex);
  if (instance && instance->HasUnsavedChanges()) instance->Save();
}

void PreferenceStore::ResetInstanceForTests() {
  std::lock_guard lock(instanceMutex);
  delete instance;
  instance = nullptr;
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  std::lock_guard lock(mutex_);
  LoadLocked();
}

void PreferenceStore::LoadLocked() {
  entries_.clear();
  unsaved_ = false;
  unreadableFileInPlace_ = false;
  AtomicFile::RemoveLeftoverTemporaries(file_);
  auto read = AtomicFile::Read(file_);
  if (read.status == AtomicFile::ReadStatus::Missing) {
    Log::Info("Preferences: no file at " + file_.string() + " yet; starting empty");
    return;
  }
  if (read.status == AtomicFile::ReadStatus::Unreadable) return StartEmptyInstead(read.reason);
  std::string reason;
  auto decoded = PreferenceFormat::Decode(read.bytes, reason);
  if (!decoded) return StartEmptyInstead(reason);
  entries_ = std::move(*decoded);
  Log::Info("Preferences: loaded " + std::to_string(entries_.size()) + " entries from " + file_.string());
}

void PreferenceStore::StartEmptyInstead(const std::string& reason) {
  entries_.clear();
  unreadableFileInPlace_ = !MoveUnreadableFileAside(reason);
}

bool PreferenceStore::MoveUnreadableFileAside(const std::string& reason) {
  std::string moveProblem;
  auto movedTo = AtomicFile::MoveAside(file_, CorruptSuffix(), moveProblem);
  auto head = "Preferences: " + file_.string() + " is unreadable (" + Printable(reason) + "); ";
  if (!movedTo) {
    Log::Error(head + "could not move it aside (" + moveProblem +
               "); starting empty and not saving over it until it can be moved");
    return false;
  }
  Log::Warning(head + "moved aside to " + movedTo->filename().string() + "; starting empty");
  return true;
}

bool PreferenceStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return entries_.find(key) != entries_.end();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  auto entry = entries_.find(key);
  if (entry == entries_.end()) return defaultValue;
  const int* number = std::get_if<int>(&entry->second);
  return number ? *number : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  auto entry = entries_.find(key);
  if (entry == entries_.end()) return std::string(defaultValue);
  const std::string* text = std::get_if<std::string>(&entry->second);
  return text ? *text : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  std::lock_guard lock(mutex_);
  SetValueLocked(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  SetValueLocked(key, std::string(value));
}

void PreferenceStore::SetValueLocked(std::string_view key, PreferenceValue value) {
  if (!PreferenceFormat::IsValidKey(key)) {
    Log::Error("Preferences: key \"" + Printable(key) + "\" is not valid UTF-8; not stored");
    return;
  }
  auto entry = entries_.find(key);
  if (entry == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else if (entry->second != value) {
    entry->second = std::move(value);
  } else {
    return;
  }
  unsaved_ = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto entry = entries_.find(key);
  if (entry == entries_.end()) return;
  entries_.erase(entry);
  unsaved_ = true;
}

void PreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  if (entries_.empty()) return;
  entries_.clear();
  unsaved_ = true;
}

bool PreferenceStore::Save() {
  std::lock_guard lock(mutex_);
  return SaveLocked();
}

bool PreferenceStore::SaveLocked() {
  std::string reason;
  if (!WriteFileLocked(reason)) {
    Log::Error("Preferences: could not save " + file_.string() + " (" + reason + "); the values stay in memory");
    return false;
  }
  unsaved_ = false;
  return true;
}

bool PreferenceStore::WriteFileLocked(std::string& reason) {
  std::error_code error;
  if (unreadableFileInPlace_) {
    bool gone = !std::filesystem::exists(std::filesystem::symlink_status(file_, error));
    if (!gone && !MoveUnreadableFileAside("found so at load")) {
      reason = "the unreadable file is still in its place";
      return false;
    }
    unreadableFileInPlace_ = false;
  }
  auto folder = file_.parent_path();
  if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error) {
    reason = "create folder " + folder.string() + ": " + error.message();
    return false;
  }
  return AtomicFile::Replace(file_, PreferenceFormat::Encode(entries_), reason);
}

void PreferenceStore::Reload() {
  std::lock_guard lock(mutex_);
  LoadLocked();
}

bool PreferenceStore::HasUnsavedChanges() const {
  std::lock_guard lock(mutex_);
  return unsaved_;
}

}  // namespace Platform
