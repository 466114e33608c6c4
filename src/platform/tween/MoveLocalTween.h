#pragma once
// Moves a RectTransform's local position (x, y and z) to a target value.
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Vec3.h"

namespace Platform::Tween {

class MoveLocalTween : public Tween {
 public:
  MoveLocalTween(UI::RectTransform& target, UI::Vec3 to, float duration)
      : Tween(duration), target_(&target), to_(to) {}

  bool Begin() override;
  bool Apply(float eased) override;

 private:
  Ref<UI::RectTransform> target_;
  UI::Vec3 from_;
  UI::Vec3 to_;
};

}  // namespace Platform::Tween
