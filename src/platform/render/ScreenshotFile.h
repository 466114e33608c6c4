#pragma once
// Writes a drawn picture (the offscreen canvas, or a window read back) as a PNG file, making its
// folder when needed; a failure is logged ("Screenshot could not be written: ...") and answered
// false.
#include <string>

struct SDL_Surface;

namespace Platform::Render {

class ScreenshotFile {
 public:
  static bool Write(SDL_Surface* picture, const std::string& path);
};

}  // namespace Platform::Render
