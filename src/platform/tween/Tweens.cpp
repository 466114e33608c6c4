#include "platform/tween/Tweens.h"

#include "platform/tween/FadeAlphaTween.h"
#include "platform/tween/MoveLocalTween.h"

namespace Platform::Tween {

TweenPtr MoveLocal(UI::RectTransform& target, UI::Vec3 to, float duration) {
  return std::make_unique<MoveLocalTween>(target, to, duration);
}

TweenPtr FadeAlpha(UI::Graphic& target, float to, float duration) {
  return std::make_unique<FadeAlphaTween>(target, to, duration);
}

}  // namespace Platform::Tween
