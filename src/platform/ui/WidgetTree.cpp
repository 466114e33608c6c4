#include "platform/ui/WidgetTree.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {
namespace {

void VisitObject(SceneObject& object, RectTransform& rect, Canvas& canvas, Rect clip, float alpha, bool blocks,
                 const WidgetTree::Visitor& visit) {
  if (auto* group = object.GetComponent<CanvasGroup>()) {
    alpha *= group->Alpha();
    blocks = blocks && group->BlocksRaycasts();
  }
  visit(WidgetVisit{object, rect, canvas, clip, alpha, blocks});
  if (object.GetComponent<RectMask>()) clip = clip.Intersect(rect.WorldRect());
  if (clip.IsEmpty()) return;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    SceneObject* child = object.Child(i);
    if (!child->ActiveInHierarchy()) continue;
    if (auto* childRect = child->GetComponent<RectTransform>()) {
      VisitObject(*child, *childRect, canvas, clip, alpha, blocks, visit);
    }
  }
}

}  // namespace

void WidgetTree::Walk(Scene& scene, const Visitor& visit) {
  auto* registry = scene.FindService<CanvasRegistry>();
  if (!registry) return;
  for (Canvas* canvas : registry->RootsInDrawOrder()) WalkCanvas(*canvas, visit);
}

void WidgetTree::WalkCanvas(Canvas& canvas, const Visitor& visit) {
  SceneObject& object = canvas.Object();
  if (!object.ActiveInHierarchy()) return;
  RectTransform& rect = RectTransform::Of(object);
  VisitObject(object, rect, canvas, canvas.CanvasRect(), 1.0f, true, visit);
}

}  // namespace Platform::UI
