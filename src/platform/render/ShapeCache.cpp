#include "platform/render/ShapeCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/log/Log.h"

namespace Platform::Render {
namespace {

constexpr std::uint64_t kKeepFrames = 600;

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

std::string ColorKey(const UI::Color& c) {
  return std::to_string(Byte(c.r)) + "," + std::to_string(Byte(c.g)) + "," + std::to_string(Byte(c.b)) + "," +
         std::to_string(Byte(c.a));
}

// Coverage (0..1) of pixel (x, y) by a rectangle with rounded corners.
float Coverage(int x, int y, int width, int height, int radius) {
  if (radius <= 0) return 1.0f;
  float px = static_cast<float>(x) + 0.5f;
  float py = static_cast<float>(y) + 0.5f;
  float r = static_cast<float>(radius);
  float cx = std::clamp(px, r, static_cast<float>(width) - r);
  float cy = std::clamp(py, r, static_cast<float>(height) - r);
  float dx = px - cx;
  float dy = py - cy;
  if (dx == 0.0f && dy == 0.0f) return 1.0f;
  float distance = std::sqrt(dx * dx + dy * dy);
  return std::clamp(r - distance + 0.5f, 0.0f, 1.0f);
}

}  // namespace

ShapeCache::ShapeCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), shapes_(budgetBytes, kKeepFrames, [](SDL_Texture*& texture) {
        if (texture) SDL_DestroyTexture(texture);
      }) {}

SDL_Texture* ShapeCache::Get(int width, int height, int radius, const std::optional<UI::Gradient>& gradient) {
  radius = std::clamp(radius, 0, std::min(width, height) / 2);
  std::string key = std::to_string(width) + "x" + std::to_string(height) + "r" + std::to_string(radius);
  if (gradient) key += "g" + ColorKey(gradient->top) + "/" + ColorKey(gradient->bottom);
  return shapes_.Use(shapes_.FindOrInsert(key, [&] {
    return std::pair{Render(width, height, radius, gradient), static_cast<std::size_t>(width) * height * 4u};
  }));
}

SDL_Texture* ShapeCache::Corners(int radius) {
  radius = std::max(1, radius);
  return Get(2 * radius, 2 * radius, radius, std::nullopt);
}

SDL_Texture* ShapeCache::Render(int width, int height, int radius, const std::optional<UI::Gradient>& gradient) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  UI::Color top = gradient ? gradient->top : UI::Color::White();
  UI::Color bottom = gradient ? gradient->bottom : UI::Color::White();
  SDL_LockSurface(surface);
  for (int y = 0; y < height; ++y) {
    float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
    UI::Color row{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                  top.a + (bottom.a - top.a) * t};
    std::uint32_t rgb = (static_cast<std::uint32_t>(Byte(row.r)) << 16) |
                        (static_cast<std::uint32_t>(Byte(row.g)) << 8) | Byte(row.b);
    auto* pixels = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    bool inCornerRows = y < radius || y >= height - radius;
    std::uint32_t solid = (static_cast<std::uint32_t>(Byte(row.a)) << 24) | rgb;
    for (int x = 0; x < width; ++x) {
      if (!inCornerRows || (x >= radius && x < width - radius)) {
        pixels[x] = solid;
      } else {
        pixels[x] = (static_cast<std::uint32_t>(Byte(row.a * Coverage(x, y, width, height, radius))) << 24) | rgb;
      }
    }
  }
  SDL_UnlockSurface(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error(std::string("Shape texture could not be made: ") + SDL_GetError());
    return nullptr;
  }
  bool opaque = radius == 0 && top.a >= 1.0f && bottom.a >= 1.0f;
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace Platform::Render
