#pragma once
// An on/off switch: a click flips IsOn. SetIsOn fires OnValueChanged when the value changes;
// SetIsOnWithoutNotify does not. The graphic object (a checkmark) is active exactly while on.
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

class Toggle : public Selectable {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  Event<bool>& OnValueChanged() { return onValueChanged_; }

  void SetGraphicObject(SceneObject* graphic);

  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  void OnCreate() override;

 private:
  void ShowGraphic();

  bool isOn_ = true;
  Ref<SceneObject> graphic_;
  Event<bool> onValueChanged_;
};

}  // namespace Platform::UI
