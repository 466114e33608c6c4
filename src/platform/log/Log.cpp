#include "platform/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/log/LogInternal.h"

namespace Platform::Log {
namespace {

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::err;
}

}  // namespace

// Never destroyed: a line written while the program's static objects are destroyed still goes
// out.
Internal::LoggerState& Internal::State() {
  static LoggerState* state = [] {
    auto* s = new LoggerState;
    s->console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    s->console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    s->logger = std::make_shared<spdlog::logger>("loomwing", s->console);
    s->logger->set_level(spdlog::level::trace);
    s->logger->flush_on(spdlog::level::trace);
    return s;
  }();
  return *state;
}

void Write(Level level, std::string_view line) {
  Internal::State().logger->log(ToSpdlog(level), "{}", line);
}

void Info(std::string_view line) { Write(Level::Info, line); }
void Warning(std::string_view line) { Write(Level::Warning, line); }
void Error(std::string_view line) { Write(Level::Error, line); }

void SetConsoleLevel(Level lowest) { Internal::State().console->set_level(ToSpdlog(lowest)); }

const char* ConsoleLevelName() {
  const auto level = Internal::State().console->level();
  if (level == spdlog::level::off) return "off";
  if (level >= spdlog::level::err) return "error";
  if (level >= spdlog::level::warn) return "warning";
  return "info";
}

void SetConsoleEnabled(bool enabled) {
  Internal::State().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

}  // namespace Platform::Log
