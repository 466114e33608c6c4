#pragma once
// A rectangle of whole target pixels, y pointing down.
#include <algorithm>

namespace Platform::Render {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;

  bool operator==(const PixelRect&) const = default;
  bool Empty() const { return w <= 0 || h <= 0; }
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  PixelRect Intersect(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
  }
  bool Contains(const PixelRect& other) const {
    return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
  }
};

}  // namespace Platform::Render
