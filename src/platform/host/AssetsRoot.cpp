#include "platform/host/AssetsRoot.h"

#include <cstdlib>
#include <filesystem>

#include "platform/prefs/ProgramFiles.h"

namespace Platform::Host {

std::string AssetsRoot::Resolve(const std::string& configured) {
  if (const char* fromEnvironment = std::getenv("LOOMWING_ASSETS"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  if (!configured.empty()) return configured;
  return (Platform::ProgramFiles::Folder() / "assets").string();
}

}  // namespace Platform::Host
