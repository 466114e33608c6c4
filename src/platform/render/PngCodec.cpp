#include "platform/render/PngCodec.h"

#include <SDL.h>

#include <limits>

#include "platform/render/PngLibrary.h"

namespace Platform::Render {
namespace {

// Larger pictures are refused rather than allocated: no picture of ours comes near.
constexpr png_uint_32 kMostPixelsASide = 16384;

// Formats whose every byte is a channel: what a written file can be made from as it is.
bool EveryByteIsAChannel(std::uint32_t sdlFormat) {
  return sdlFormat != SDL_PIXELFORMAT_RGB888 && sdlFormat != SDL_PIXELFORMAT_BGR888;
}

}  // namespace

int PngCodec::ByteOrderOf(std::uint32_t sdlFormat) {
  switch (sdlFormat) {
    case SDL_PIXELFORMAT_RGBA32: return PNG_FORMAT_RGBA;
    case SDL_PIXELFORMAT_BGRA32: return PNG_FORMAT_BGRA;
    case SDL_PIXELFORMAT_ARGB32: return PNG_FORMAT_ARGB;
    case SDL_PIXELFORMAT_ABGR32: return PNG_FORMAT_ABGR;
    case SDL_PIXELFORMAT_RGB24: return PNG_FORMAT_RGB;
    case SDL_PIXELFORMAT_BGR24: return PNG_FORMAT_BGR;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    case SDL_PIXELFORMAT_RGB888: return PNG_FORMAT_BGRA;
    case SDL_PIXELFORMAT_BGR888: return PNG_FORMAT_RGBA;
#else
    case SDL_PIXELFORMAT_RGB888: return PNG_FORMAT_ARGB;
    case SDL_PIXELFORMAT_BGR888: return PNG_FORMAT_ABGR;
#endif
    default: return -1;
  }
}

PngCodec::Read PngCodec::ReadFile(const std::string& path, std::uint32_t alphaFormat, std::uint32_t opaqueFormat) {
  Read read;
  const PngLibrary* png = PngLibrary::Get();
  if (!png) return read;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png->beginReadFromFile(&image, path.c_str())) {
    read.error = image.message;
    png->free(&image);
    return read;
  }
  if (image.width > kMostPixelsASide || image.height > kMostPixelsASide) {
    read.error = "the picture is too large (" + std::to_string(image.width) + " x " + std::to_string(image.height) + ")";
    png->free(&image);
    return read;
  }
  read.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  const std::uint32_t format = read.hasAlpha ? alphaFormat : opaqueFormat;
  image.format = static_cast<png_uint_32>(ByteOrderOf(format));
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                     SDL_BITSPERPIXEL(format), format);
  if (!surface) {
    read.error = std::string("no memory for the picture (") + SDL_GetError() + ")";
    png->free(&image);
    return read;
  }
  // The row stride counts components, which for 8-bit channels are bytes: the surface's pitch.
  if (!png->finishRead(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    read.error = image.message;
    png->free(&image);
    SDL_FreeSurface(surface);
    return read;
  }
  read.surface = surface;
  return read;
}

bool PngCodec::WriteFile(SDL_Surface* surface, const std::string& path, std::string& error) {
  const PngLibrary* png = PngLibrary::Get();
  if (!png) {
    error = "libpng is missing";
    return false;
  }
  const std::uint32_t format = surface->format->format;
  if (ByteOrderOf(format) < 0 || !EveryByteIsAChannel(format)) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
      error = SDL_GetError();
      return false;
    }
    const bool written = WriteFile(argb, path, error);
    SDL_FreeSurface(argb);
    return written;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface->w);
  image.height = static_cast<png_uint_32>(surface->h);
  image.format = static_cast<png_uint_32>(ByteOrderOf(format));
  SDL_LockSurface(surface);
  const int written = png->writeToFile(&image, path.c_str(), 0, surface->pixels, surface->pitch, nullptr);
  SDL_UnlockSurface(surface);
  if (!written) error = image.message;
  png->free(&image);
  return written != 0;
}

}  // namespace Platform::Render
