#pragma once
// One part of a screen's show animation: moves one widget or fades one image.
#include "platform/scene/Component.h"
#include "ui/framework/AnimationType.h"

namespace LoomwingMods {

class BaseAnimationElement : public Platform::Component {
 public:
  LoomwingMods::AnimationType AnimationType() const { return animationType; }

 protected:
  LoomwingMods::AnimationType animationType = LoomwingMods::AnimationType::Position;
};

}  // namespace LoomwingMods
