#include "ui/framework/TweenController.h"

#include <stdexcept>

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/AnimationAlphaElement.h"
#include "ui/framework/AnimationPositionElement.h"

namespace LoomwingMods {
namespace {

// Given no sequence, the tween gets one of its own, played at once.
void Place(Platform::Tween::Sequence* sequence, Platform::Tween::TweenPtr tween, bool join) {
  if (!sequence) {
    Platform::Tween::Sequence own;
    own.Append(std::move(tween));
    own.Play();
    return;
  }
  if (join) {
    sequence->Join(std::move(tween));
  } else {
    sequence->Append(std::move(tween));
  }
}

}  // namespace

void TweenController::OnStart() { Platform::Tween::TweenRunner::Of(GetScene()); }

void TweenController::AddPositionTween(Platform::Tween::Sequence* sequence, AnimationPositionElement& element,
                                       bool isReverse, bool join) {
  auto* target = element.Target();
  if (!target) throw std::runtime_error("AnimationPositionElement " + element.ToString() + " has no target");
  auto [from, to] = GetValuesPair(element.AnimationElementModel(), isReverse);
  target->SetLocalPosition(from);
  Place(sequence, Platform::Tween::MoveLocal(*target, to, element.AnimationElementModel().duration), join);
}

void TweenController::AddAlphaTween(Platform::Tween::Sequence* sequence, AnimationAlphaElement& element,
                                    bool isReverse, bool join) {
  auto* target = element.Target();
  if (!target) throw std::runtime_error("AnimationAlphaElement " + element.ToString() + " has no target");
  auto [from, to] = GetValuesPair(element.AnimationElementModel(), isReverse);
  target->SetAlpha(from);
  Place(sequence, Platform::Tween::FadeAlpha(*target, to, element.AnimationElementModel().duration), join);
}

void TweenController::AppendPositionTween(Platform::Tween::Sequence* s, AnimationPositionElement& e, bool r) {
  AddPositionTween(s, e, r, false);
}
void TweenController::JoinPositionTween(Platform::Tween::Sequence* s, AnimationPositionElement& e, bool r) {
  AddPositionTween(s, e, r, true);
}
void TweenController::AppendAlphaTween(Platform::Tween::Sequence* s, AnimationAlphaElement& e, bool r) {
  AddAlphaTween(s, e, r, false);
}
void TweenController::JoinAlphaTween(Platform::Tween::Sequence* s, AnimationAlphaElement& e, bool r) {
  AddAlphaTween(s, e, r, true);
}

}  // namespace LoomwingMods
