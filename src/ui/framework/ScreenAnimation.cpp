#include "ui/framework/ScreenAnimation.h"

#include <stdexcept>

#include "core/interfaces/ITweenController.h"
#include "core/locator/ServiceLocatorManager.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/AnimationAlphaElement.h"
#include "ui/framework/AnimationPositionElement.h"

namespace LoomwingMods {

void PlayScreenSequence(const AnimationElements& elements, bool isReverse, const Action& onFinish) {
  using Locator::Interfaces::ITweenController;
  auto* tweens = Packages::ServiceLocator::ServiceLocatorManager::Instance().Resolve<ITweenController>();
  if (!tweens) throw std::runtime_error("no tween controller to play a screen animation");
  Platform::Tween::Sequence sequence;
  if (!elements.empty() && elements.front()) {
    const char* which = isReverse ? "the hide" : "the show";
    sequence.SetOwner(std::string(which) + " animation of " + elements.front()->ToString());
  }
  for (const auto& ref : elements) {
    BaseAnimationElement* element = ref.Get();
    if (!element) throw std::runtime_error("a screen animation element is missing");
    if (element->AnimationType() == AnimationType::Alpha) {
      auto* alpha = dynamic_cast<AnimationAlphaElement*>(element);
      if (!alpha) throw std::runtime_error(element->ToString() + " says Alpha but is no alpha element");
      bool join = alpha->AnimationElementModel().animationMode == AnimationMode::Join;
      join ? tweens->JoinAlphaTween(&sequence, *alpha, isReverse) : tweens->AppendAlphaTween(&sequence, *alpha, isReverse);
    } else {
      auto* position = dynamic_cast<AnimationPositionElement*>(element);
      if (!position) throw std::runtime_error(element->ToString() + " says Position but is no position element");
      bool join = position->AnimationElementModel().animationMode == AnimationMode::Join;
      join ? tweens->JoinPositionTween(&sequence, *position, isReverse)
           : tweens->AppendPositionTween(&sequence, *position, isReverse);
    }
  }
  if (onFinish) sequence.AppendCallback(onFinish);
  sequence.Play();
}

}  // namespace LoomwingMods
