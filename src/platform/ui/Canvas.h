#pragma once
// The root of a UI tree: lays its children out in layout units ("reference pixels") and
// scales them to the screen.
// Scaling: "match width or height" with the match factor 0.5 by default, the way phone UIs
// are usually authored: scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), match).
// At 1080 x 1920 with the default reference resolution one layout unit is one pixel; a window
// of 540 x 960 halves everything. The canvas's own rectangle covers the whole screen:
// (0, 0, screenW / scale, screenH / scale) in layout units.
// A Canvas whose object has no parent RectTransform is a root canvas; root canvases are drawn
// in SortOrder (then creation order), later ones on top. A Canvas under another UI object is
// laid out like any other rectangle and draws in tree order.
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vec2.h"

namespace Platform::UI {

class Canvas : public Component {
 public:
  static constexpr Vec2 kDefaultReferenceResolution{1080.0f, 1920.0f};

  Vec2 ReferenceResolution() const { return referenceResolution_; }
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int value);

  bool IsRoot() const;
  // Screen pixels per layout unit.
  float ScaleFactor() const;
  Rect CanvasRect() const;
  Vec2 CanvasToScreen(Vec2 units) const { return units * ScaleFactor(); }
  // Changes whenever the settings above change.
  std::uint64_t LayoutVersion() const { return version_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Changed();

  Vec2 referenceResolution_ = kDefaultReferenceResolution;
  static constexpr float match_ = 0.5f;
  int sortOrder_ = 0;
  std::uint64_t version_ = 1;
};

}  // namespace Platform::UI
