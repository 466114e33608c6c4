#pragma once
// Shared state of the platform log, for Log.cpp and LogListener.cpp only.
#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

#include <memory>

namespace Platform::Log::Internal {

struct LoggerState {
  std::shared_ptr<spdlog::sinks::sink> console;
  std::shared_ptr<spdlog::logger> logger;
};

LoggerState& State();

}  // namespace Platform::Log::Internal
