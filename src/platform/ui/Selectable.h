#pragma once
// Base of the widgets that react to a click (Button, Toggle): interactable or not, and a
// look for each state, shown as a tint of the target graphic (by default the first Graphic
// on the same object): a grey tint while pressed, grey and half transparent while not
// interactable. A group (CanvasGroup) that is not interactable makes it not interactable too.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/IPointerClickHandler.h"

namespace Platform::UI {

class Graphic;

class Selectable : public Component, public IPointerClickHandler {
 public:
  static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Own flag and every enclosing group's.
  bool IsInteractable() const;

  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  bool IsPressed() const { return pressed_; }
  // Called by the input system while the pointer is held down on this widget.
  void SetPressed(bool pressed);

 protected:
  void OnCreate() override;
  void UpdateLook();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool targetChosen_ = false;
  mutable Ref<Graphic> target_;
};

}  // namespace Platform::UI
