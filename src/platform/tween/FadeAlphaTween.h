#pragma once
// Fades a graphic's (an image's) alpha to a target value; red, green and blue stay.
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace Platform::Tween {

class FadeAlphaTween : public Tween {
 public:
  FadeAlphaTween(UI::Graphic& target, float to, float duration) : Tween(duration), target_(&target), to_(to) {}

  bool Begin() override;
  bool Apply(float eased) override;

 private:
  Ref<UI::Graphic> target_;
  float from_ = 0;
  float to_;
};

}  // namespace Platform::Tween
