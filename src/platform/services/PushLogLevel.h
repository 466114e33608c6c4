#pragma once
// The push service's log levels, from least to most detail.
#include <string>

namespace Platform::Push {

enum class LogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };

// The level's name, e.g. "Warn".
std::string ToString(LogLevel level);

}  // namespace Platform::Push
