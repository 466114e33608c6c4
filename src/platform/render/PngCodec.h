#pragma once
// PNG files to SDL surfaces and back, through libpng (PngLibrary). A file is read straight into
// the pixel format asked for (any 32-bit byte order, or 24-bit RGB/BGR): no second pass converts
// it. Any thread.
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace Platform::Render {

class PngCodec {
 public:
  struct Read {
    SDL_Surface* surface = nullptr;  // the caller's to free; null on failure
    bool hasAlpha = false;           // the file has an alpha channel (or a transparent colour)
    std::string error;               // why it failed; empty when libpng is missing (logged once)
  };

  // Reads `path` into a new surface of `alphaFormat` when the file has alpha, else of
  // `opaqueFormat`; either must be one ByteOrderOf knows.
  static Read ReadFile(const std::string& path, std::uint32_t alphaFormat, std::uint32_t opaqueFormat);
  // Writes `surface` (of any format) as a PNG with its alpha; false with `error` filled when it
  // cannot.
  static bool WriteFile(SDL_Surface* surface, const std::string& path, std::string& error);

  // libpng's name for the byte order of an SDL pixel format, or -1 when it has none. Formats
  // with an unused byte (RGB888, BGR888) are read as that byte being alpha, so it comes out 255.
  static int ByteOrderOf(std::uint32_t sdlFormat);
};

}  // namespace Platform::Render
