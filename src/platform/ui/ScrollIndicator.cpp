#include "platform/ui/ScrollIndicator.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace Platform::UI {

ScrollIndicator& ScrollIndicator::Create(RectTransform& viewport) {
  RectTransform& rect = CreateUIObject(viewport.GetScene(), "ScrollIndicator", &viewport.Object());
  rect.SetAnchors({1, 0}, {1, 0});
  rect.SetPivot({1, 0});
  return rect.Object().AddComponent<ScrollIndicator>();
}

void ScrollIndicator::OnCreate() {
  rect_ = &RectTransform::Of(Object());
  image_ = &Object().AddComponent<Image>();
  image_->SetRaycastTarget(false);
  image_->SetCornerRadius(kThickness / 2);
  image_->SetColor(kColor);
}

void ScrollIndicator::Show(float viewportHeight, float share, float position, double now) {
  lastMoved_ = now;
  Place(viewportHeight, share, position);
  SetVisibility(1.0f);
}

void ScrollIndicator::Rest(float viewportHeight, float share, float position) {
  Place(viewportHeight, share, position);
  if (visibility_ < resting_) SetVisibility(resting_);
}

void ScrollIndicator::Place(float viewportHeight, float share, float position) {
  float track = std::max(0.0f, viewportHeight - 2 * kInset);
  float length = std::clamp(track * share, std::min(kShortest, track), track);
  // Past an end the bar shrinks against that end, as the content is pulled away from it.
  float overshoot = position > 1.0f ? position - 1.0f : (position < 0.0f ? -position : 0.0f);
  length = std::max(std::min(kShortest, track) / 2, length * (1.0f - std::min(1.0f, overshoot * 4)));
  float bottom = kInset + (track - length) * std::clamp(position, 0.0f, 1.0f);
  Vec2 size{kThickness, length};
  Vec2 place{-kInset, bottom};
  if (rect_->SizeDelta() != size) rect_->SetSizeDelta(size);
  if (rect_->AnchoredPosition() != place) rect_->SetAnchoredPosition(place);
}

std::optional<double> ScrollIndicator::Animate(double now, bool moving) {
  if (moving) lastMoved_ = now;
  double fadeStart = lastMoved_ + kHoldSeconds;
  if (now < fadeStart) {
    return visibility_ > resting_ ? std::optional<double>(fadeStart) : std::nullopt;
  }
  double faded = (now - fadeStart) / kFadeSeconds;
  SetVisibility(std::max(resting_, faded >= 1.0 ? 0.0f : static_cast<float>(1.0 - faded)));
  if (visibility_ <= resting_) return std::nullopt;
  return now;
}

void ScrollIndicator::SetVisibility(float visibility) {
  if (visibility == visibility_ && Object().ActiveSelf() == (visibility > 0.0f)) return;
  visibility_ = visibility;
  image_->SetAlpha(kColor.a * visibility);
  Object().SetActive(visibility > 0.0f);
}

}  // namespace Platform::UI
