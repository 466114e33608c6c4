#pragma once
// A 3-D vector of floats: local positions (x, y in layout units, z kept for the app's data).
#include "platform/ui/Vec2.h"

namespace Platform::UI {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec2 XY() const { return {x, y}; }
  constexpr bool operator==(const Vec3&) const = default;
};

}  // namespace Platform::UI
