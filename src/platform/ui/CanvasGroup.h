#pragma once
// Settings for a whole subtree: Alpha multiplies the drawn alpha of everything under it
// (nested groups multiply); with BlocksRaycasts false nothing in the subtree takes pointer
// input, so presses reach what lies below; with Interactable false the buttons and toggles
// in it do not react (they still take the press, so nothing below reacts either).
#include "platform/scene/Component.h"

namespace Platform::UI {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1.0f;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
};

}  // namespace Platform::UI
