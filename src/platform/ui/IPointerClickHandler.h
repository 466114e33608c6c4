#pragma once
// A component that wants the clicks on its object (a press and release on it), e.g. the
// link handlers of a rich-text label. The input system calls every handler on the clicked
// object; the clicked object is the nearest object, from the one hit upwards, that has one.
#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace Platform::UI
