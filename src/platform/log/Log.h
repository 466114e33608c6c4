#pragma once
// The platform log: info, warning and error lines, written through spdlog.
// Guarantees: thread-safe; every line reaches every installed sink (console and
// any LogCapture) in the order it was written.
#include <string_view>

namespace Platform::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Write(Level level, std::string_view line);

// Console output: tests keep it to warnings and above so their output stays readable.
void SetConsoleLevel(Level lowest);
// Turns console output off altogether (the capture sinks still receive lines).
void SetConsoleEnabled(bool enabled);
// The console's threshold by name, for logs of their own that follow it (a Java library's):
// "info", "warning", "error" or "off".
const char* ConsoleLevelName();

}  // namespace Platform::Log
