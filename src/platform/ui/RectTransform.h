#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle (Unity-style):
//   anchorMin / anchorMax  corners of the anchor box, as fractions of the parent rectangle
//   pivot                  the point of this rectangle (fractions of its size) that is placed
//   anchoredPosition       offset of the pivot from the anchor box's pivot point, layout units
//   sizeDelta              size minus the anchor box's size, layout units
// Layout units are the root canvas's reference pixels; y points up, the origin is at the
// bottom left (like the safe area). LocalPosition reads and writes anchoredPosition (x, y)
// plus a z that only the app's data uses.
// A root canvas's rectangle is the whole screen; an object whose parent has no RectTransform
// and no Canvas of its own is laid out in screen pixels and not drawn.
// WorldRect is cached and recomputed only when this rectangle, an ancestor, the parent, the
// canvas or the screen has changed. Setters are main-thread only and mark the UI dirty.
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vec2.h"
#include "platform/ui/Vec3.h"

namespace Platform::UI {

class Canvas;

class RectTransform : public Component {
 public:
  // The object's RectTransform, added when it has none.
  static RectTransform& Of(SceneObject& object);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 value);
  void SetAnchorMax(Vec2 value);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);
  void SetAnchoredPosition(Vec2 value);
  void SetSizeDelta(Vec2 value);

  Vec3 LocalPosition() const { return {anchoredPosition_.x, anchoredPosition_.y, z_}; }
  void SetLocalPosition(Vec3 value);

  // Corners relative to the anchor box: lower-left and upper-right.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_.Scale(pivot_); }
  Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_.Scale(Vec2{1, 1} - pivot_); }
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);
  // Anchors at the parent's corners, zero offsets: fills the parent.
  void Stretch();

  // In the root canvas's layout units.
  Rect WorldRect() const;
  // In screen pixels (origin bottom left).
  Rect ScreenRect() const;
  // The root canvas this rectangle is laid out in, or none.
  Canvas* RootCanvas() const;
  // Screen pixels per layout unit (1 outside a canvas).
  float ScaleFactor() const;
  RectTransform* ParentRect() const;

  // Makes every cached rectangle recompute (for changes the rectangles cannot see).
  static void InvalidateAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Cache {
    const SceneObject* parentObject = nullptr;
    RectTransform* parentRect = nullptr;
    bool parentKnown = false;
    std::uint64_t inputStamp = 0;
    std::uint64_t ownVersion = 0;
    std::uint64_t stamp = 0;
    Rect rect;
    Canvas* root = nullptr;
  };

  // Brings the cache up to date; returns a stamp that changes whenever the rectangle may have.
  std::uint64_t Refresh() const;
  RectTransform* LookUpParentRect() const;
  void Changed();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100.0f, 100.0f};
  float z_ = 0.0f;
  std::uint64_t version_ = 1;
  mutable Cache cache_;
};

}  // namespace Platform::UI
