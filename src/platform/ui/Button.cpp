#include "platform/ui/Button.h"

#include "platform/scene/MainThread.h"

namespace Platform::UI {

void Button::OnPointerClick(const PointerEventData& eventData) {
  (void)eventData;
  Click();
}

void Button::Click() {
  MainThread::Check("Button::Click");
  if (!IsActive() || !IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace Platform::UI
