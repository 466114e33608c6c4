#pragma once
// Turns animation elements into tweens of a sequence: each target jumps to the first value
// of its pair at once, and its tween moves it to the second.
#include <utility>

#include "core/interfaces/ITweenController.h"
#include "platform/scene/Component.h"
#include "ui/framework/BaseAnimationElementModel.h"

namespace LoomwingMods {

class TweenController : public Platform::Component, public Locator::Interfaces::ITweenController {
 public:
  void AppendPositionTween(Platform::Tween::Sequence* tweenSequence, AnimationPositionElement& animationElement,
                           bool isReverse) override;
  void JoinPositionTween(Platform::Tween::Sequence* tweenSequence, AnimationPositionElement& animationElement,
                         bool isReverse) override;
  void AppendAlphaTween(Platform::Tween::Sequence* tweenSequence, AnimationAlphaElement& animationElement,
                        bool isReverse) override;
  void JoinAlphaTween(Platform::Tween::Sequence* tweenSequence, AnimationAlphaElement& animationElement,
                      bool isReverse) override;

 protected:
  void OnStart() override;

 private:
  template <class T>
  static std::pair<T, T> GetValuesPair(const BaseAnimationElementModel<T>& model, bool isReverse) {
    return isReverse ? std::pair<T, T>{model.endValue, model.startValue} : std::pair<T, T>{model.startValue, model.endValue};
  }
  void AddPositionTween(Platform::Tween::Sequence* sequence, AnimationPositionElement& element, bool isReverse,
                        bool join);
  void AddAlphaTween(Platform::Tween::Sequence* sequence, AnimationAlphaElement& element, bool isReverse, bool join);
};

}  // namespace LoomwingMods
