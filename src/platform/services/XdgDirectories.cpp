#include "platform/services/XdgDirectories.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/prefs/UserFolders.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> AbsoluteFrom(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0' || *value != '/') return std::nullopt;
  return fs::path(value);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::vector<fs::path> AbsolutePaths(const std::string& list) {
  std::vector<fs::path> folders;
  for (const auto& part : Split(list, ':')) {
    if (part.front() == '/') folders.emplace_back(part);
  }
  return folders;
}

// The variable's absolute folders; the default when it names none.
std::vector<fs::path> AbsoluteListFrom(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  auto folders = AbsolutePaths(value ? value : "");
  return folders.empty() ? AbsolutePaths(fallback) : folders;
}

}  // namespace

fs::path XdgDirectories::DataHome() {
  if (auto home = AbsoluteFrom("XDG_DATA_HOME")) return *home;
  return UserFolders::Home() / ".local" / "share";
}

std::vector<fs::path> XdgDirectories::DataDirs() { return AbsoluteListFrom("XDG_DATA_DIRS", "/usr/local/share:/usr/share"); }

fs::path XdgDirectories::ConfigHome() {
  if (auto home = AbsoluteFrom("XDG_CONFIG_HOME")) return *home;
  return UserFolders::Home() / ".config";
}

std::vector<fs::path> XdgDirectories::ConfigDirs() { return AbsoluteListFrom("XDG_CONFIG_DIRS", "/etc/xdg"); }

std::vector<std::string> XdgDirectories::CurrentDesktops() {
  const char* value = std::getenv("XDG_CURRENT_DESKTOP");
  std::vector<std::string> names = Split(value ? value : "", ':');
  for (auto& name : names) {
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return names;
}

std::vector<fs::path> XdgDirectories::DataFolders(const std::string& sub) {
  std::vector<fs::path> folders{DataHome() / sub};
  for (const auto& dir : DataDirs()) folders.push_back(dir / sub);
  return folders;
}

}  // namespace Platform
