#pragma once
// A button: OnClick fires when a press and the following release both land on it while it is
// interactable (see Selectable for the looks). Click() fires it from code.
#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

class Button : public Selectable {
 public:
  Event<>& OnClick() { return onClick_; }
  void OnPointerClick(const PointerEventData& eventData) override;
  // As if the user clicked it: fires OnClick when interactable.
  void Click();

 private:
  Event<> onClick_;
};

}  // namespace Platform::UI
