#pragma once
// The one walk over a scene's UI, shared by drawing and pointer hit-testing, so both agree
// on order, visibility and clipping.
// Order: root canvases by sort order, then each tree depth-first, a parent before its
// children and siblings in order; later visits are drawn on top. Only objects active in the
// hierarchy that have a RectTransform are visited; a subtree whose clip is empty is skipped.
#include <functional>

#include "platform/ui/Rect.h"

namespace Platform {
class Scene;
class SceneObject;
}  // namespace Platform

namespace Platform::UI {

class Canvas;
class RectTransform;

struct WidgetVisit {
  SceneObject& object;
  RectTransform& rect;
  Canvas& canvas;
  UI::Rect clip;         // layout units of the canvas; drawing and hits stay inside it
  float alpha;           // product of the enclosing canvas groups' alphas (this object's too)
  bool blocksRaycasts;   // false when an enclosing group lets presses through
};

class WidgetTree {
 public:
  using Visitor = std::function<void(const WidgetVisit&)>;
  static void Walk(Scene& scene, const Visitor& visit);
  static void WalkCanvas(Canvas& canvas, const Visitor& visit);
};

}  // namespace Platform::UI
