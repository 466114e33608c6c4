#pragma once
// Calls a function for every platform log line written while it exists, on the thread that
// writes the line, in the order lines are written. The function must not write log lines
// itself. Thread-safe: lines written on other threads reach it too, one at a time.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/log/Log.h"

namespace Platform {

class LogListener {
 public:
  using OnLine = std::function<void(Log::Level level, std::string_view text)>;

  explicit LogListener(OnLine onLine);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

  class Sink;

 private:
  std::shared_ptr<Sink> sink_;
};

}  // namespace Platform
