#pragma once
// An axis-aligned rectangle: x, y is the bottom-left corner (y points up), w, h its size.
#include <algorithm>

#include "platform/ui/Vec2.h"

namespace Platform::UI {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  constexpr float Left() const { return x; }
  constexpr float Right() const { return x + w; }
  constexpr float Bottom() const { return y; }
  constexpr float Top() const { return y + h; }
  constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Size() const { return {w, h}; }
  // Half-open on the right and top, so two touching rectangles never both contain a point.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  constexpr bool IsEmpty() const { return w <= 0.0f || h <= 0.0f; }
  Rect Intersect(const Rect& o) const {
    float left = std::max(x, o.x);
    float bottom = std::max(y, o.y);
    float right = std::min(Right(), o.Right());
    float top = std::min(Top(), o.Top());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }
  constexpr Rect Scaled(float s) const { return {x * s, y * s, w * s, h * s}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Platform::UI
