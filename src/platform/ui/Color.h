#pragma once
// A colour with straight (not premultiplied) alpha, each channel 0..1.
#include <optional>
#include <string_view>

namespace Platform::UI {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  // "#RRGGBB", "#RRGGBBAA", "RRGGBB" or "RRGGBBAA"; none for anything else.
  static std::optional<Color> FromHex(std::string_view hex);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace Platform::UI
