#include "platform/prefs/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

#include "platform/log/Log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> PathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return fs::path(value);
}

std::optional<fs::path> HomeFolder() {
  if (auto home = PathFromEnvironment("HOME")) return home;
  // HOME can be missing under service managers; the account database still knows it.
  std::string buffer(16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0') {
    return fs::path(found->pw_dir);
  }
  return std::nullopt;
}

// $XDG_DATA_HOME when it is absolute, else ~/.local/share.
fs::path DataHome() {
  if (auto xdg = PathFromEnvironment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg;
  return UserFolders::Home() / ".local" / "share";
}

// A given folder may start with ~ (a setting, or a word the shell did not expand).
fs::path Normal(const fs::path& path) {
  const std::string text = path.string();
  if (text == "~" || text.starts_with("~/")) {
    if (auto home = HomeFolder()) return Normal(*home / text.substr(std::min<std::size_t>(2, text.size())));
  }
  return fs::absolute(path).lexically_normal();
}

}  // namespace

fs::path UserFolders::Home() {
  if (auto home = HomeFolder()) return *home;
  static std::once_flag warned;
  std::call_once(warned, [] { Log::Warning("UserFolders: no home folder is known; using the current folder"); });
  return fs::path(".");
}

UserFolders UserFolders::Resolve(const fs::path& givenData, const fs::path& givenGame) {
  UserFolders folders;
  if (!givenData.empty()) {
    folders.data = Normal(givenData);
  } else if (auto fromEnvironment = PathFromEnvironment("LOOMWING_DATA_DIR")) {
    folders.data = Normal(*fromEnvironment);
  } else {
    folders.data = Normal(DataHome() / "loomwing-mods");
  }
  folders.game = Normal(givenGame.empty() ? DataHome() / "mcpelauncher" / "games" / "com.mojang" : givenGame);
  return folders;
}

}  // namespace Platform
