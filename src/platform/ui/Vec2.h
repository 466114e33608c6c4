#pragma once
// A 2-D vector of floats: positions and sizes in layout units or screen pixels.
namespace Platform::UI {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  // Component-wise product (scaling a size by fractions).
  constexpr Vec2 Scale(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr bool operator==(const Vec2&) const = default;
};

}  // namespace Platform::UI
