#include "install/GameFolder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/prefs/UserFolders.h"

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
  if (auto setting = config.settings.find(InstallerConfig::kGameDirSetting);
      setting != config.settings.end() && !setting->second.empty()) {
    return fs::absolute(ExpandHome(setting->second)).lexically_normal();
  }
  return Platform::UserFolders::Resolve().game;
}

}  // namespace LoomwingMods::Install
