#pragma once
// Fits its object's rectangle to the screen's safe area once, when it is created, by setting
// the rectangle's anchors; offsets are left as they are.
#include "platform/scene/Component.h"

class SafeZoneFitter : public Platform::Component {
 protected:
  void OnCreate() override;
};
