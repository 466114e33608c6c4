#pragma once
// Turns animation elements into tweens of a sequence. A null sequence gets a new one.

namespace Platform::Tween {
class Sequence;
}

namespace LoomwingMods {
class AnimationPositionElement;
class AnimationAlphaElement;
}  // namespace LoomwingMods

namespace LoomwingMods::Locator::Interfaces {

class ITweenController {
 public:
  virtual ~ITweenController() = default;
  virtual void AppendPositionTween(Platform::Tween::Sequence* tweenSequence, AnimationPositionElement& animationElement,
                                   bool isReverse) = 0;
  virtual void JoinPositionTween(Platform::Tween::Sequence* tweenSequence, AnimationPositionElement& animationElement,
                                 bool isReverse) = 0;
  virtual void AppendAlphaTween(Platform::Tween::Sequence* tweenSequence, AnimationAlphaElement& animationElement,
                                bool isReverse) = 0;
  virtual void JoinAlphaTween(Platform::Tween::Sequence* tweenSequence, AnimationAlphaElement& animationElement,
                              bool isReverse) = 0;
};

}  // namespace LoomwingMods::Locator::Interfaces
