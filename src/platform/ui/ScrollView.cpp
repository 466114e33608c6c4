#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollAnimator.h"
#include "platform/ui/ScrollIndicator.h"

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

void ScrollView::OnDisable() {
  // A hidden screen comes back at rest, on an end rather than past it.
  dragging_ = false;
  bool moving = motion_.IsMoving();
  motion_.Stop();
  if (moving && Ready()) MoveContentTo(Bounds().Clamp(ContentDepth()));
  if (ScrollIndicator* indicator = indicator_.Get()) indicator->Hide();
}

bool ScrollView::Ready() const { return Content() && Viewport(); }

double ScrollView::Now() const { return GetScene().Time(); }

float ScrollView::Travel() const {
  if (!Ready()) return 0.0f;
  return std::max(0.0f, Content()->WorldRect().h - Viewport()->WorldRect().h);
}

float ScrollView::TopDepth() const { return Content()->WorldRect().h - Viewport()->WorldRect().h; }

float ScrollView::ContentDepth() const {
  return Viewport()->WorldRect().Bottom() - Content()->WorldRect().Bottom();
}

ScrollMotion::Bounds ScrollView::Bounds() const {
  float top = TopDepth();
  return {std::min(0.0f, top), top};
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
  if (!Ready()) return;
  motion_.Stop();
  float clamped = std::clamp(value, 0.0f, 1.0f);
  float travel = Travel();
  MoveContentTo(travel > 0.0f ? clamped * travel : TopDepth());
  onValueChanged_.Invoke(VerticalNormalizedPosition());
}

void ScrollView::ScrollContentBy(float units) {
  MainThread::Check("ScrollView::ScrollContentBy");
  if (!Ready()) return;
  motion_.Stop();
  MoveContentTo(Bounds().Clamp(ContentDepth() - units));
  onValueChanged_.Invoke(VerticalNormalizedPosition());
}

float ScrollView::RubberBand(float raw) const {
  float height = std::max(1.0f, Viewport()->WorldRect().h);
  return (1.0f - 1.0f / (raw * kRubberBand / height + 1.0f)) * height;
}

float ScrollView::RubberBandInverse(float shown) const {
  float height = std::max(1.0f, Viewport()->WorldRect().h);
  float share = std::min(shown / height, 0.99f);
  return height / kRubberBand * (1.0f / (1.0f - share) - 1.0f);
}

float ScrollView::ShownDepth(float raw) const {
  ScrollMotion::Bounds bounds = Bounds();
  if (raw > bounds.high) return bounds.high + RubberBand(raw - bounds.high);
  if (raw < bounds.low) return bounds.low - RubberBand(bounds.low - raw);
  return raw;
}

float ScrollView::RawDepth(float shown) const {
  ScrollMotion::Bounds bounds = Bounds();
  if (shown > bounds.high) return bounds.high + RubberBandInverse(shown - bounds.high);
  if (shown < bounds.low) return bounds.low - RubberBandInverse(bounds.low - shown);
  return shown;
}

void ScrollView::BeginDrag() {
  MainThread::Check("ScrollView::BeginDrag");
  if (!Ready()) return;
  motion_.Stop();
  dragging_ = true;
  dragRaw_ = RawDepth(ContentDepth());
  velocity_.Reset();
}

void ScrollView::DragBy(float units) {
  MainThread::Check("ScrollView::DragBy");
  if (!Ready() || !dragging_) return;
  dragRaw_ -= units;
  velocity_.Add(Now(), dragRaw_);
  MoveContentTo(ShownDepth(dragRaw_));
  UserMoved();
}

void ScrollView::EndDrag() {
  MainThread::Check("ScrollView::EndDrag");
  if (!Ready() || !dragging_) return;
  dragging_ = false;
  double now = Now();
  velocity_.Add(now, dragRaw_);
  if (motion_.Release(ContentDepth(), velocity_.Velocity(now), Bounds(), now)) UserMoved();
}

void ScrollView::StopMoving() {
  if (!motion_.IsMoving() || !Ready()) return;
  motion_.Stop();
  if (!Bounds().Contains(ContentDepth())) {
    double now = Now();
    motion_.Release(ContentDepth(), 0.0f, Bounds(), now);
  }
}

void ScrollView::GlideTo(float depth) {
  if (!Ready()) return;
  float from = ContentDepth();
  if (depth == from && !motion_.IsMoving()) return;
  motion_.Glide(from, depth, Now());
  UserMoved();
}

void ScrollView::ScrollWheel(float notches) {
  MainThread::Check("ScrollView::ScrollWheel");
  if (!Ready() || dragging_) return;
  float base = motion_.IsGliding() ? motion_.GlideTarget() : ContentDepth();
  GlideTo(Bounds().Clamp(base + notches * sensitivity_));
}

void ScrollView::ScrollPages(float pages) {
  MainThread::Check("ScrollView::ScrollPages");
  if (!Ready() || dragging_) return;
  float base = motion_.IsGliding() ? motion_.GlideTarget() : ContentDepth();
  GlideTo(Bounds().Clamp(base - pages * Viewport()->WorldRect().h * kPageShare));
}

void ScrollView::ScrollToTop() {
  if (Ready() && !dragging_) GlideTo(Bounds().high);
}

void ScrollView::ScrollToBottom() {
  if (Ready() && !dragging_) GlideTo(Bounds().low);
}

void ScrollView::ScrollIntoView(const RectTransform& target) {
  MainThread::Check("ScrollView::ScrollIntoView");
  if (!Ready() || dragging_) return;
  float base = motion_.IsGliding() ? motion_.GlideTarget() : ContentDepth();
  // Where the target will be once a glide under way has landed.
  Rect rect = target.WorldRect();
  rect.y -= base - ContentDepth();
  Rect view = Viewport()->WorldRect();
  float delta = 0.0f;
  if (rect.Top() > view.Top() || rect.h > view.h) {
    delta = rect.Top() - view.Top();
  } else if (rect.Bottom() < view.Bottom()) {
    delta = rect.Bottom() - view.Bottom();
  }
  if (delta != 0.0f) GlideTo(Bounds().Clamp(base + delta));
}

void ScrollView::UserMoved() {
  onValueChanged_.Invoke(VerticalNormalizedPosition());
  PlaceIndicator(true);
  ScrollAnimator::Of(GetScene()).Wake(*this);
}

void ScrollView::SetKeepsIndicatorInSight(bool keep) {
  indicatorInSight_ = keep;
  if (ScrollIndicator* indicator = indicator_.Get()) indicator->SetResting(keep ? kIndicatorAtRest : 0.0f);
}

void ScrollView::PlaceIndicator(bool moved) {
  float travel = Travel();
  if (travel <= 0.0f || !Object().ActiveInHierarchy()) {
    // All of it in sight: nothing to tell.
    if (ScrollIndicator* indicator = indicator_.Get(); indicator && !moved) indicator->Hide();
    return;
  }
  if (!indicator_) {
    indicator_ = &ScrollIndicator::Create(*Viewport());
    indicator_->SetResting(indicatorInSight_ ? kIndicatorAtRest : 0.0f);
  }
  float height = Viewport()->WorldRect().h;
  const float share = height / Content()->WorldRect().h;
  const float position = ContentDepth() / travel;
  if (moved) {
    indicator_->Show(height, share, position, Now());
  } else {
    indicator_->Rest(height, share, position);
  }
}

// The content and the viewport change size with the language and the text: a bar kept in sight
// follows them.
void ScrollView::OnFrame() {
  if (indicatorInSight_ && Ready() && !motion_.IsMoving() && !dragging_) PlaceIndicator(false);
}

std::optional<double> ScrollView::Animate(double now) {
  if (!Ready() || !Object().ActiveInHierarchy()) return std::nullopt;
  if (motion_.IsMoving()) {
    MoveContentTo(motion_.Advance(now, Bounds()));
    // The content may have shrunk under a glide: what lands past an end springs back.
    if (!motion_.IsMoving() && !Bounds().Contains(ContentDepth())) motion_.Release(ContentDepth(), 0.0f, Bounds(), now);
    UserMoved();
  }
  std::optional<double> next;
  if (motion_.IsMoving()) next = now;
  if (ScrollIndicator* indicator = indicator_.Get()) {
    std::optional<double> fade = indicator->Animate(now, motion_.IsMoving() || dragging_);
    if (fade && (!next || *fade < *next)) next = fade;
  }
  return next;
}

}  // namespace Platform::UI
