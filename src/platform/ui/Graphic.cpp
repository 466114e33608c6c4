/*
 * Keeps the look shared by drawn widgets and marks the UI dirty when it changes; setting an equal
 * colour, alpha or tint marks nothing.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/MainThread.h"
#include "platform/ui/Dirty.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

void Graphic::Changed(const char* what) {
  MainThread::Check(what);
  Dirty::Mark();
}

void Graphic::SetColor(const UI::Color& color) {
  MainThread::Check("Graphic::SetColor");
  if (color == color_) return;
  Dirty::Mark();
  color_ = color;
}

void Graphic::SetAlpha(float alpha) {
  MainThread::Check("Graphic::SetAlpha");
  if (alpha == color_.a) return;
  Dirty::Mark();
  color_.a = alpha;
}

void Graphic::SetRaycastTarget(bool value) {
  MainThread::Check("Graphic::SetRaycastTarget");
  // Only hit testing reads this flag, afresh for each test, so nothing has to be drawn again.
  raycastTarget_ = value;
}

void Graphic::SetTint(const UI::Color& tint) {
  MainThread::Check("Graphic::SetTint");
  if (tint == tint_) return;
  Dirty::Mark();
  tint_ = tint;
}

RectTransform& Graphic::Transform() const {
  // Looked up once, then kept. Of adds a RectTransform when the object has none, so this const
  // getter can change the object.
  if (!rect_) rect_ = &RectTransform::Of(Object());
  return *rect_;
}

void Graphic::OnEnable() { Dirty::Mark(); }
void Graphic::OnDisable() { Dirty::Mark(); }
void Graphic::OnDestroy() { Dirty::Mark(); }

}  // namespace Platform::UI
