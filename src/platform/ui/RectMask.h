#pragma once
// Clips everything under its object to the object's rectangle, drawing and pointer input
// alike. A ScrollView puts one on its viewport.
#include "platform/scene/Component.h"

namespace Platform::UI {

class RectMask : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Platform::UI
