/*
 * Draws the focus frame as four thin images, one for each side, under a root object with its own
 * canvas. Create makes the object, OnCreate adds the sides and leaves the root inactive, and
 * Surround turns a screen rectangle into canvas units, places the sides and shows the root.
 * Whether the ring is shown is nothing but the root object's active flag.
 */
#include "platform/ui/FocusRing.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace Platform::UI {
namespace {

void Place(RectTransform& rect, Rect units) {
  Vec2 position{units.x, units.y};
  Vec2 size{units.w, units.h};
  if (rect.AnchoredPosition() != position) rect.SetAnchoredPosition(position);
  if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
}

}  // namespace

FocusRing& FocusRing::Create(Scene& scene) {
  RectTransform& root = CreateUIObject(scene, "FocusRing");
  return root.Object().AddComponent<FocusRing>();
}

void FocusRing::OnCreate() {
  canvas_ = &Object().AddComponent<Canvas>();
  canvas_->SetSortOrder(kSortOrder);
  const char* names[] = {"Bottom", "Top", "Left", "Right"};
  for (int i = 0; i < 4; ++i) {
    RectTransform& edge = CreateUIObject(GetScene(), names[i], &Object());
    // Anchors and pivot at the bottom left make the anchored position the side's own lower left
    // corner, which is what Place writes.
    edge.SetAnchors({0, 0}, {0, 0});
    edge.SetPivot({0, 0});
    auto& image = edge.Object().AddComponent<Image>();
    image.SetColor(kColor);
    image.SetRaycastTarget(false);
    edges_[i] = &edge;
  }
  Object().SetActive(false);
}

void FocusRing::Surround(Rect pixels) {
  framed_ = pixels;
  Rect units = pixels.Scaled(1.0f / canvas_->ScaleFactor());
  // The gap of 4 and thickness of 6 give 10, so a 100 by 40 widget at (50, 50) gets an outer
  // rectangle of 120 by 60 at (40, 40).
  float out = kGap + kThickness;
  Rect outer{units.x - out, units.y - out, units.w + 2 * out, units.h + 2 * out};
  Place(*edges_[0], {outer.x, outer.y, outer.w, kThickness});
  Place(*edges_[1], {outer.x, outer.Top() - kThickness, outer.w, kThickness});
  Place(*edges_[2], {outer.x, outer.y, kThickness, outer.h});
  Place(*edges_[3], {outer.Right() - kThickness, outer.y, kThickness, outer.h});
  if (!Object().ActiveSelf()) Object().SetActive(true);
}

void FocusRing::Hide() {
  if (Object().ActiveSelf()) Object().SetActive(false);
}

bool FocusRing::IsShown() const { return Object().ActiveSelf(); }

}  // namespace Platform::UI
