#pragma once
// A native ad's image as the primary network hands it over: RGBA pixels, rows top to bottom.
#include <cstdint>
#include <vector>

namespace Platform::Ads::Primary {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  // One colour all over; `rgba` is 0xRRGGBBAA.
  static Texture Solid(int width, int height, std::uint32_t rgba);

  friend bool operator==(const Texture&, const Texture&) = default;
};

}  // namespace Platform::Ads::Primary
