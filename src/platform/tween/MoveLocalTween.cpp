#include "platform/tween/MoveLocalTween.h"

namespace Platform::Tween {

bool MoveLocalTween::Begin() {
  UI::RectTransform* target = target_.Get();
  if (!target) return false;
  from_ = target->LocalPosition();
  return true;
}

bool MoveLocalTween::Apply(float eased) {
  UI::RectTransform* target = target_.Get();
  if (!target) return false;
  target->SetLocalPosition(eased >= 1.0f ? to_ : from_ + (to_ - from_) * eased);
  return true;
}

}  // namespace Platform::Tween
