/*
 * Works out rectangles from the parent's rectangle, anchors, pivot, position and size, and caches
 * them. Setters only raise version_ and mark the UI dirty; layout happens when a getter such as
 * WorldRect calls Refresh. Refresh goes up to the root first and recomputes a level only if its
 * parent's stamp, its own version or the global epoch has changed. A change high in the tree thus
 * reaches its descendants on their next read, without anyone notifying them.
 */
#include "platform/ui/RectTransform.h"

#include <atomic>

#include "platform/scene/MainThread.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dirty.h"
#include "platform/ui/Screen.h"

namespace Platform::UI {
namespace {

// Stamps of recomputed rectangles; InvalidateAll moves the epoch so no old stamp matches.
std::uint64_t lastStamp = 0;
std::uint64_t epoch = 1;

// With equal anchors sizeDelta is the size itself; with spread anchors it is added to the span
// between them. For a parent 200 wide at 0, anchors 0 and 1, pivot 0.5, position 0 and sizeDelta
// -20, the width is 180, the pivot lies at 100 and the left side at 10.
Rect LayOut(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
  float anchorLeft = parent.x + parent.w * anchorMin.x;
  float anchorRight = parent.x + parent.w * anchorMax.x;
  float anchorBottom = parent.y + parent.h * anchorMin.y;
  float anchorTop = parent.y + parent.h * anchorMax.y;
  float width = anchorRight - anchorLeft + sizeDelta.x;
  float height = anchorTop - anchorBottom + sizeDelta.y;
  float pivotX = anchorLeft + (anchorRight - anchorLeft) * pivot.x + position.x;
  float pivotY = anchorBottom + (anchorTop - anchorBottom) * pivot.y + position.y;
  return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

void RectTransform::Changed() {
  MainThread::Check("RectTransform setter");
  ++version_;
  Dirty::Mark();
}

void RectTransform::SetAnchorMin(Vec2 value) {
  if (anchorMin_ == value) return;
  anchorMin_ = value;
  Changed();
}

void RectTransform::SetAnchorMax(Vec2 value) {
  if (anchorMax_ == value) return;
  anchorMax_ = value;
  Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}

void RectTransform::SetPivot(Vec2 value) {
  if (pivot_ == value) return;
  pivot_ = value;
  Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  if (anchoredPosition_ == value) return;
  anchoredPosition_ = value;
  Changed();
}

void RectTransform::SetSizeDelta(Vec2 value) {
  if (sizeDelta_ == value) return;
  sizeDelta_ = value;
  Changed();
}

void RectTransform::SetLocalPosition(Vec3 value) {
  if (anchoredPosition_ == value.XY() && z_ == value.z) return;
  anchoredPosition_ = value.XY();
  z_ = value.z;
  Changed();
}

void RectTransform::SetOffsetMin(Vec2 value) {
  Vec2 offset = value - OffsetMin();
  if (offset == Vec2{}) return;
  // Moves the lower left corner and keeps the upper right one. With pivot 0.5, an offset of 10
  // takes 10 off the width and shifts the position by 5, so the left side moves by 10 and the
  // right side stays.
  sizeDelta_ = sizeDelta_ - offset;
  anchoredPosition_ = anchoredPosition_ + offset.Scale(Vec2{1, 1} - pivot_);
  Changed();
}

void RectTransform::SetOffsetMax(Vec2 value) {
  Vec2 offset = value - OffsetMax();
  if (offset == Vec2{}) return;
  // The mirror case: the position takes the pivot's share, so the lower left corner stays. With
  // pivot 0 only the size changes.
  sizeDelta_ = sizeDelta_ + offset;
  anchoredPosition_ = anchoredPosition_ + offset.Scale(pivot_);
  Changed();
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsetMin({0, 0});
  SetOffsetMax({0, 0});
}

RectTransform* RectTransform::LookUpParentRect() const {
  const SceneObject* parent = Object().Parent();
  // parentKnown tells a parent that was looked up and is null from one not looked up yet.
  if (!cache_.parentKnown || cache_.parentObject != parent) {
    cache_.parentKnown = true;
    cache_.parentObject = parent;
    cache_.parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Zero means nothing is cached, so a new parent forces a fresh layout.
    cache_.stamp = 0;
  }
  return cache_.parentRect;
}

std::uint64_t RectTransform::Refresh() const {
  RectTransform* parent = LookUpParentRect();
  Rect parentRect;
  Canvas* root = nullptr;
  std::uint64_t inputStamp = 0;
  // A canvas supplies the rectangle only where there is no parent rectangle; a nested one is laid
  // out like any other object.
  Canvas* ownCanvas = parent ? nullptr : Object().GetComponent<Canvas>();
  if (parent) {
    // The parent is brought up to date first, and its stamp changes with each recompute, which is
    // how this level notices.
    inputStamp = parent->Refresh();
    parentRect = parent->cache_.rect;
    root = parent->cache_.root;
  } else if (ownCanvas) {
    inputStamp = ownCanvas->LayoutVersion() * 1000003u + Screen::Version();
  } else {
    inputStamp = Screen::Version();
    // Without a canvas at the top, layout is against the screen in pixels, matching the scale
    // factor of 1.
    parentRect = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  }
  // The epoch sits above the low 40 bits, so raising it changes the input stamp at every level
  // even when no version moved.
  inputStamp ^= epoch << 40;
  if (cache_.stamp != 0 && cache_.inputStamp == inputStamp && cache_.ownVersion == version_) {
    return cache_.stamp;
  }
  if (ownCanvas) {
    cache_.rect = ownCanvas->CanvasRect();
    cache_.root = ownCanvas;
  } else {
    cache_.rect = LayOut(parentRect, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
    cache_.root = root;
  }
  cache_.inputStamp = inputStamp;
  cache_.ownVersion = version_;
  // The counter is shared by all transforms and starts at 1, so stamps of different parents differ
  // and none is mistaken for the empty 0.
  cache_.stamp = ++lastStamp;
  return cache_.stamp;
}

Rect RectTransform::WorldRect() const {
  Refresh();
  return cache_.rect;
}

Rect RectTransform::ScreenRect() const { return WorldRect().Scaled(ScaleFactor()); }

Canvas* RectTransform::RootCanvas() const {
  Refresh();
  return cache_.root;
}

float RectTransform::ScaleFactor() const {
  Canvas* root = RootCanvas();
  return root ? root->ScaleFactor() : 1.0f;
}

RectTransform* RectTransform::ParentRect() const { return LookUpParentRect(); }

void RectTransform::InvalidateAll() {
  // Recomputes nothing now; each cached rectangle is found stale on its next read.
  ++epoch;
  Dirty::Mark();
}

void RectTransform::OnEnable() { Dirty::Mark(); }
void RectTransform::OnDisable() { Dirty::Mark(); }
void RectTransform::OnDestroy() { Dirty::Mark(); }

}  // namespace Platform::UI
