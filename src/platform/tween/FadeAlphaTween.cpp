#include "platform/tween/FadeAlphaTween.h"

namespace Platform::Tween {

bool FadeAlphaTween::Begin() {
  UI::Graphic* target = target_.Get();
  if (!target) return false;
  from_ = target->Color().a;
  return true;
}

bool FadeAlphaTween::Apply(float eased) {
  UI::Graphic* target = target_.Get();
  if (!target) return false;
  target->SetAlpha(eased >= 1.0f ? to_ : from_ + (to_ - from_) * eased);
  return true;
}

}  // namespace Platform::Tween
