#pragma once
// The composition root: fills the service registry once, after the scene's creation hooks
// and before its start hooks.
#include "platform/scene/Component.h"

namespace LoomwingMods {

class Bootstrapper : public Platform::Component {
 public:
  static void ConfigureServices();
};

}  // namespace LoomwingMods
