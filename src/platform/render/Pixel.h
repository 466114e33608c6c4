#pragma once
// One drawn pixel's colour, as read back from a canvas or a window.
#include <cstdint>

namespace Platform::Render {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

}  // namespace Platform::Render
