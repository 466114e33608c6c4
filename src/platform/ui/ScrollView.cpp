#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/scene/MainThread.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

RectTransform* ScrollView::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return Object().GetComponent<RectTransform>();
}

void ScrollView::SetViewport(RectTransform& viewport) {
  MainThread::Check("ScrollView::SetViewport");
  viewport_ = &viewport;
  if (!viewport.Object().GetComponent<RectMask>()) viewport.Object().AddComponent<RectMask>();
}

void ScrollView::SetContent(RectTransform& content) {
  MainThread::Check("ScrollView::SetContent");
  content_ = &content;
}

void ScrollView::OnCreate() {
  if (!viewport_ && !Object().GetComponent<RectMask>()) Object().AddComponent<RectMask>();
}

float ScrollView::Travel() const {
  RectTransform* viewport = Viewport();
  RectTransform* content = Content();
  if (!viewport || !content) return 0.0f;
  return std::max(0.0f, content->WorldRect().h - viewport->WorldRect().h);
}

float ScrollView::TopDepth() const { return Content()->WorldRect().h - Viewport()->WorldRect().h; }

float ScrollView::ContentDepth() const {
  return Viewport()->WorldRect().Bottom() - Content()->WorldRect().Bottom();
}

float ScrollView::VerticalNormalizedPosition() const {
  float travel = Travel();
  if (travel <= 0.0f) return 1.0f;
  return ContentDepth() / travel;
}

void ScrollView::MoveContentTo(float depth) {
  RectTransform* content = Content();
  float shift = ContentDepth() - depth;
  if (shift == 0.0f) return;
  Vec2 position = content->AnchoredPosition();
  content->SetAnchoredPosition({position.x, position.y + shift});
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
  MainThread::Check("ScrollView::SetVerticalNormalizedPosition");
  if (!Content() || !Viewport()) return;
  float clamped = std::clamp(value, 0.0f, 1.0f);
  float travel = Travel();
  MoveContentTo(travel > 0.0f ? clamped * travel : TopDepth());
  onValueChanged_.Invoke(VerticalNormalizedPosition());
}

void ScrollView::ScrollContentBy(float units) {
  MainThread::Check("ScrollView::ScrollContentBy");
  if (!Content() || !Viewport()) return;
  float top = TopDepth();
  float bottom = std::min(0.0f, top);
  MoveContentTo(std::clamp(ContentDepth() - units, bottom, top));
  onValueChanged_.Invoke(VerticalNormalizedPosition());
}

void ScrollView::ScrollWheel(float notches) { ScrollContentBy(-notches * sensitivity_); }

}  // namespace Platform::UI
