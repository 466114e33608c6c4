#include "platform/host/AssetsRoot.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace Platform::Host {

std::string AssetsRoot::ProgramFolder() {
  std::string folder;
  if (char* base = SDL_GetBasePath()) {
    folder = base;
    SDL_free(base);
  }
  if (folder.empty()) {
    std::error_code error;
    folder = std::filesystem::current_path(error).string();
  }
  return folder;
}

std::string AssetsRoot::Resolve(const std::string& configured) {
  if (const char* fromEnvironment = std::getenv("LOOMWING_ASSETS"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  if (!configured.empty()) return configured;
  return (std::filesystem::path(ProgramFolder()) / "assets").string();
}

}  // namespace Platform::Host
