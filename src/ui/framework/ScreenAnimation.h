#pragma once
// Builds and plays a screen's show (or, reversed, hide) sequence from its elements, through
// the registered tween controller; the finish callback runs after the last tween.
#include <vector>

#include "core/interfaces/Action.h"
#include "platform/scene/Ref.h"
#include "ui/framework/BaseAnimationElement.h"

namespace LoomwingMods {

using AnimationElements = std::vector<Platform::Ref<BaseAnimationElement>>;

void PlayScreenSequence(const AnimationElements& elements, bool isReverse, const Action& onFinish);

}  // namespace LoomwingMods
