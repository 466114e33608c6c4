#pragma once
// Easing curves. The default for every tween is OutQuad (fast start, gentle stop:
// 1 - (1 - t)^2), the usual choice for UI moves and fades.
namespace Platform::Tween {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad };

constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in 0..1.
float Evaluate(Ease ease, float t);

}  // namespace Platform::Tween
