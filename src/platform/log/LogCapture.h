#pragma once
// Collects every platform log line written while it exists; tests read it.
// Thread-safe: lines written on other threads are captured too.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {

class LogListener;

struct LogLine {
  Log::Level level;
  std::string text;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  // Lines whose text starts with prefix (all lines when prefix is empty), at any level.
  std::vector<std::string> TextsStartingWith(std::string_view prefix) const;
  int Count(Log::Level level) const;
  int CountStartingWith(std::string_view prefix) const;
  bool Contains(std::string_view text) const;
  void Clear();

 private:
  struct Store;
  std::unique_ptr<Store> store_;
  std::unique_ptr<LogListener> listener_;
};

}  // namespace Platform
