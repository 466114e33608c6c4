#include "platform/render/ScreenshotFile.h"

#include <filesystem>

#include "platform/log/Log.h"
#include "platform/render/PngCodec.h"

namespace Platform::Render {

bool ScreenshotFile::Write(SDL_Surface* picture, const std::string& path) {
  if (!picture) return false;
  std::error_code error;
  const std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  std::string why;
  if (!PngCodec::WriteFile(picture, path, why)) {
    Log::Error("Screenshot could not be written: " + path + ": " + why);
    return false;
  }
  return true;
}

}  // namespace Platform::Render
