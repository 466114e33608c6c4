#pragma once
// The values of one animation element, stored with the scene.
#include "ui/framework/AnimationType.h"

namespace LoomwingMods {

template <class T>
struct BaseAnimationElementModel {
  AnimationMode animationMode = AnimationMode::Append;
  float duration = 0.5f;
  T startValue{};
  T endValue{};
};

}  // namespace LoomwingMods
