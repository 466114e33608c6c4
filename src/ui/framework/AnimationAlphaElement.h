#pragma once
// Fades an image's alpha between two values, keeping its red, green and blue.
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "ui/framework/BaseAnimationElement.h"
#include "ui/framework/BaseAnimationElementModel.h"

namespace LoomwingMods {

class AnimationAlphaElement : public BaseAnimationElement {
 public:
  using Model = BaseAnimationElementModel<float>;

  // Scene settings.
  Platform::Ref<Platform::UI::Image> target;
  Model animationElementModel;

  Platform::UI::Image* Target() const { return target.Get(); }
  const Model& AnimationElementModel() const { return animationElementModel; }

 protected:
  void OnCreate() override { animationType = LoomwingMods::AnimationType::Alpha; }
};

}  // namespace LoomwingMods
