#pragma once
// What a pointer event handler is told: where the pointer is and where it went down, in
// screen pixels (origin bottom left).
#include "platform/ui/Vec2.h"

namespace Platform::UI {

struct PointerEventData {
  Vec2 position;
  Vec2 pressPosition;
};

}  // namespace Platform::UI
