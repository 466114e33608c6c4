#pragma once
// Handlers on widgets the scene may have left empty: no subscription then.
#include <utility>

#include "platform/scene/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace LoomwingMods::UI {

template <class Handler>
Platform::Subscription OnClickOf(Platform::UI::Button* button, Handler handler) {
  return button ? button->OnClick().AddListener(std::move(handler)) : Platform::Subscription();
}

template <class Handler>
Platform::Subscription OnValueChangedOf(Platform::UI::Toggle* toggle, Handler handler) {
  return toggle ? toggle->OnValueChanged().AddListener(std::move(handler)) : Platform::Subscription();
}

}  // namespace LoomwingMods::UI
