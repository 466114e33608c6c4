#include "platform/ui/Selectable.h"

#include "platform/scene/MainThread.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

void Selectable::SetInteractable(bool value) {
  MainThread::Check("Selectable::SetInteractable");
  if (value == interactable_) return;
  interactable_ = value;
  if (!value) pressed_ = false;
  UpdateLook();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    for (auto* group : object->GetComponents<CanvasGroup>()) {
      if (!group->Interactable()) return false;
    }
  }
  return true;
}

Graphic* Selectable::TargetGraphic() const {
  if (!targetChosen_ && !target_) target_ = Object().GetComponent<Graphic>();
  return target_.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  MainThread::Check("Selectable::SetTargetGraphic");
  if (Graphic* old = TargetGraphic()) old->SetTint(Color::White());
  targetChosen_ = true;
  target_ = graphic;
  UpdateLook();
}

void Selectable::SetPressed(bool pressed) {
  MainThread::Check("Selectable::SetPressed");
  if (pressed == pressed_) return;
  pressed_ = pressed;
  UpdateLook();
}

void Selectable::OnCreate() { UpdateLook(); }

void Selectable::UpdateLook() {
  Graphic* target = TargetGraphic();
  if (!target) return;
  if (!interactable_) {
    target->SetTint(kDisabledTint);
  } else if (pressed_) {
    target->SetTint(kPressedTint);
  } else {
    target->SetTint(Color::White());
  }
}

}  // namespace Platform::UI
