#include "platform/ads/primary/Texture.h"

#include <algorithm>

namespace Platform::Ads::Primary {

Texture Texture::Solid(int width, int height, std::uint32_t rgba) {
  Texture texture;
  texture.width = std::max(0, width);
  texture.height = std::max(0, height);
  const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
  std::size_t count = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height);
  texture.rgba.reserve(count * 4);
  for (std::size_t i = 0; i < count; ++i) texture.rgba.insert(texture.rgba.end(), pixel, pixel + 4);
  return texture;
}

}  // namespace Platform::Ads::Primary
