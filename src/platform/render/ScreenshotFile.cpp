#include "platform/render/ScreenshotFile.h"

#include <filesystem>

#include "platform/log/Log.h"
#include "platform/render/ImageLibrary.h"

namespace Platform::Render {

bool ScreenshotFile::Write(SDL_Surface* picture, const std::string& path) {
  if (!picture) return false;
  std::error_code error;
  const std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  const ImageLibrary* image = ImageLibrary::Get();
  if (!image || image->savePng(picture, path.c_str()) != 0) {
    Log::Error("Screenshot could not be written: " + path + ": " + (image ? IMG_GetError() : "SDL_image is missing"));
    return false;
  }
  return true;
}

}  // namespace Platform::Render
