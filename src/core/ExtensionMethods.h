#pragma once
// Extension operations on scene components.
#include "core/interfaces/Action.h"
#include "platform/scene/Component.h"

class ExtensionMethods {
 public:
  // Runs `callback` after `delay` seconds as a frame task of `parent`: dropped if parent's
  // object is deactivated or destroyed first.
  static void DoWithDelay(Platform::Component& parent, float delay, LoomwingMods::Action callback);
};
