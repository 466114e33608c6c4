#include "platform/services/PushLogLevel.h"

namespace Platform::Push {

std::string ToString(LogLevel level) {
  switch (level) {
    case LogLevel::None: return "None";
    case LogLevel::Fatal: return "Fatal";
    case LogLevel::Error: return "Error";
    case LogLevel::Warn: return "Warn";
    case LogLevel::Info: return "Info";
    case LogLevel::Debug: return "Debug";
    case LogLevel::Verbose: return "Verbose";
  }
  return "Unknown(" + std::to_string(static_cast<int>(level)) + ")";
}

}  // namespace Platform::Push
