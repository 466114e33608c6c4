#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Dirty.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace Platform::UI {

void Canvas::Changed() {
  MainThread::Check("Canvas setter");
  ++version_;
  Dirty::Mark();
}

void Canvas::SetSortOrder(int value) {
  if (value == sortOrder_) return;
  sortOrder_ = value;
  Changed();
}

bool Canvas::IsRoot() const {
  const SceneObject* parent = Object().Parent();
  return !parent || !parent->GetComponent<RectTransform>();
}

float Canvas::ScaleFactor() const {
  float width = static_cast<float>(Screen::Width());
  float height = static_cast<float>(Screen::Height());
  if (width <= 0 || height <= 0) return 1.0f;
  float logWidth = std::log2(width / referenceResolution_.x);
  float logHeight = std::log2(height / referenceResolution_.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

Rect Canvas::CanvasRect() const {
  float scale = ScaleFactor();
  return {0, 0, static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

void Canvas::OnCreate() { GetScene().Service<CanvasRegistry>().Add(*this); }
void Canvas::OnEnable() { Dirty::Mark(); }
void Canvas::OnDisable() { Dirty::Mark(); }

void Canvas::OnDestroy() {
  GetScene().Service<CanvasRegistry>().Remove(*this);
  Dirty::Mark();
}

}  // namespace Platform::UI
