#include "platform/render/ImageFacts.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace Platform::Render {
namespace {

// Reads the alpha of 32-bit pixels where they are (what image files load as); converts others.
bool AllAlphaOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat& format = *surface->format;
  bool opaque = true;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h && opaque; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & format.Amask) != format.Amask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(surface);
  return opaque;
}

bool IsOpaque(SDL_Surface* surface) {
  if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && surface->format->Amask == 0) return true;
  if (surface->format->BytesPerPixel == 4 && surface->format->Amask != 0) return AllAlphaOpaque(surface);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  const bool opaque = AllAlphaOpaque(argb);
  SDL_FreeSurface(argb);
  return opaque;
}

// The smallest rectangle holding every pixel that is not wholly transparent, in a 32-bit image
// whose alpha is `alphaMask`.
PixelRect VisibleBounds32(SDL_Surface* surface, std::uint32_t alphaMask) {
  int left = surface->w, top = surface->h, right = 0, bottom = 0;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & alphaMask) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  SDL_UnlockSurface(surface);
  return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

PixelRect VisibleBounds(SDL_Surface* surface, bool opaque) {
  if (opaque) return {0, 0, surface->w, surface->h};
  // Images load as 32-bit with alpha in some byte order: read the alpha where it is, without
  // a converted copy (an image's worth of fresh memory, on every decode).
  if (surface->format->BytesPerPixel == 4 && surface->format->Amask != 0) {
    return VisibleBounds32(surface, surface->format->Amask);
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return {0, 0, surface->w, surface->h};
  const PixelRect visible = VisibleBounds32(argb, argb->format->Amask);
  SDL_FreeSurface(argb);
  return visible;
}

}  // namespace

ImageFacts ImageFacts::Of(SDL_Surface* surface) {
  ImageFacts facts;
  facts.opaque = IsOpaque(surface);
  facts.visible = VisibleBounds(surface, facts.opaque);
  return facts;
}

}  // namespace Platform::Render
