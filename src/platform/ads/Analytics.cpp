/*
 * Appends each event as a line of JSON to a file, opening and closing it anew every time. The text
 * is built before the lock is taken; the folder lookup and the write happen under it. That same
 * mutex guards the folder override, so a change of folder falls between two events, not inside
 * one.
 */
#include "platform/ads/Analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/prefs/DataFolder.h"

namespace Platform {
namespace {

struct AnalyticsState {
  std::mutex mutex;
  std::optional<std::filesystem::path> folder;
};

// Built on first use, so an event sent while other globals are still being set up finds the mutex
// ready.
AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

std::string UtcNowIso8601() {
  auto now = std::chrono::system_clock::now();
  // Keeps only the part below a second: 1738326896789 ms gives 789.
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  // The variant that fills the caller's own buffer is needed, as several threads may be here at
  // once without the lock.
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

}  // namespace

void Analytics::SendEvent(std::string_view name) {
  // An invalid UTF-8 name is written with replacement characters rather than dropped.
  nlohmann::ordered_json line{{"time", UtcNowIso8601()}, {"event", std::string(name)}};
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  std::lock_guard lock(State().mutex);
  // Reads the field directly, because Folder() would lock the same non-recursive mutex again.
  std::filesystem::path folder = State().folder.value_or(DefaultFolder());
  // The error is not looked at: if the folder is missing, opening the file fails and the warning
  // below covers it.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::ofstream file(folder / kFileName, std::ios::app | std::ios::binary);
  if (file) file << text << std::flush;
  // Tested after the flush, so it catches a failed write as well as a failed open.
  if (!file) {
    Log::Warning("Analytics: cannot write to " + (folder / kFileName).string() + "; event '" + std::string(name) +
                 "' dropped");
  }
}

void Analytics::SetFolder(std::filesystem::path folder) {
  std::lock_guard lock(State().mutex);
  State().folder = std::move(folder);
}

void Analytics::ClearFolder() {
  std::lock_guard lock(State().mutex);
  State().folder.reset();
}

std::filesystem::path Analytics::Folder() {
  std::lock_guard lock(State().mutex);
  return State().folder.value_or(DefaultFolder());
}

std::filesystem::path Analytics::DefaultFolder() { return DataFolder::Path(); }

}  // namespace Platform
