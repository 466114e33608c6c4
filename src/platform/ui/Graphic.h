#pragma once
// Base of every drawn widget (Image, RawImage, RichTextLabel): a colour with alpha, whether
// it takes pointer input (RaycastTarget, on by default, so a full-screen backdrop blocks
// what lies below it), and a tint that buttons set for their pressed and disabled looks.
// The drawn colour is Color() * tint * the alpha of enclosing canvas groups; Color() itself is
// only what the app set. Setters are main-thread only and mark the UI dirty.
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

namespace Platform::UI {

class RectTransform;

class Graphic : public Component {
 public:
  const UI::Color& Color() const { return color_; }
  void SetColor(const UI::Color& color);
  // Keeps red, green and blue.
  void SetAlpha(float alpha);

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value);

  const UI::Color& Tint() const { return tint_; }
  void SetTint(const UI::Color& tint);

  RectTransform& Transform() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Changed(const char* what);

 private:
  UI::Color color_ = UI::Color::White();
  UI::Color tint_ = UI::Color::White();
  bool raycastTarget_ = true;
  mutable RectTransform* rect_ = nullptr;
};

}  // namespace Platform::UI
