#include "install/GameFolder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace LoomwingMods::Install {
namespace {

namespace fs = std::filesystem;

fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) : fs::current_path();
}

fs::path ExpandHome(const std::string& path) {
  if (path == "~" || path.starts_with("~/")) return HomeFolder() / path.substr(std::min<std::size_t>(2, path.size()));
  return path;
}

}  // namespace

fs::path GameFolderFor(const InstallerConfig& config) {
  if (auto setting = config.settings.find("game.dir"); setting != config.settings.end() && !setting->second.empty()) {
    return fs::absolute(ExpandHome(setting->second)).lexically_normal();
  }
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const fs::path base = dataHome && *dataHome ? fs::path(dataHome) : HomeFolder() / ".local" / "share";
  return fs::absolute(base / "mcpelauncher" / "games" / "com.mojang").lexically_normal();
}

}  // namespace LoomwingMods::Install
