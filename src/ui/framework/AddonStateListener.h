#pragma once
// A screen's handler on what the game folder holds of one add-on: it runs when the state of the
// add-on that `id` names at that moment changes. No subscription without the record.
#include <utility>

#include "core/InstalledAddons.h"
#include "platform/scene/Subscription.h"

namespace LoomwingMods::UI {

template <class Id, class Handler>
Platform::Subscription OnAddonStateOf(Core::InstalledAddons* addons, Id id, Handler handler) {
  if (!addons) return {};
  return addons->OnStateChanged.AddListener([id = std::move(id), handler = std::move(handler)](int changed) {
    if (changed == id()) handler();
  });
}

}  // namespace LoomwingMods::UI
