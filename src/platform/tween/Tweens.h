#pragma once
// Factories of the tweens a sequence is built from.
#include "platform/tween/Tween.h"
#include "platform/ui/Vec3.h"

namespace Platform::UI {
class Graphic;
class RectTransform;
}  // namespace Platform::UI

namespace Platform::Tween {

// Moves the local position from wherever it is when the tween starts to `to`.
TweenPtr MoveLocal(UI::RectTransform& target, UI::Vec3 to, float duration);
// Fades alpha from its value when the tween starts to `to`; keeps red, green and blue.
TweenPtr FadeAlpha(UI::Graphic& target, float to, float duration);

}  // namespace Platform::Tween
