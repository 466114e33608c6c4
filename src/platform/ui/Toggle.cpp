#include "platform/ui/Toggle.h"

#include "platform/scene/MainThread.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Dirty.h"

namespace Platform::UI {

void Toggle::SetIsOn(bool value) {
  MainThread::Check("Toggle::SetIsOn");
  if (value == isOn_) return;
  SetIsOnWithoutNotify(value);
  onValueChanged_.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  MainThread::Check("Toggle::SetIsOnWithoutNotify");
  isOn_ = value;
  ShowGraphic();
  Dirty::Mark();
}

void Toggle::SetGraphicObject(SceneObject* graphic) {
  MainThread::Check("Toggle::SetGraphicObject");
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
  (void)eventData;
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (SceneObject* graphic = graphic_.Get()) graphic->SetActive(isOn_);
}

}  // namespace Platform::UI
