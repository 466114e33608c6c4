#pragma once
// Moves a widget's local position between two values.
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Vec3.h"
#include "ui/framework/BaseAnimationElement.h"
#include "ui/framework/BaseAnimationElementModel.h"

namespace LoomwingMods {

class AnimationPositionElement : public BaseAnimationElement {
 public:
  using Model = BaseAnimationElementModel<Platform::UI::Vec3>;

  // Scene settings.
  Platform::Ref<Platform::UI::RectTransform> target;
  Model animationElementModel;

  Platform::UI::RectTransform* Target() const { return target.Get(); }
  const Model& AnimationElementModel() const { return animationElementModel; }

 protected:
  void OnCreate() override { animationType = LoomwingMods::AnimationType::Position; }
};

}  // namespace LoomwingMods
