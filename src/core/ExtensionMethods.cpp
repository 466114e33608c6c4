#include "core/ExtensionMethods.h"

#include "core/DelayedCall.h"

void ExtensionMethods::DoWithDelay(Platform::Component& parent, float delay, LoomwingMods::Action callback) {
  parent.StartTask(LoomwingMods::Core::DelayedCall(delay, std::move(callback)));
}
