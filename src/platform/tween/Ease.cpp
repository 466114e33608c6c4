#include "platform/tween/Ease.h"

namespace Platform::Tween {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InQuad: return t * t;
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
  }
  return t;
}

}  // namespace Platform::Tween
