/*
 * Setters for an image's look: they check the thread and mark the UI dirty before storing, and
 * out-of-range fill amounts are dealt with only on reading.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/scene/MainThread.h"
#include "platform/ui/Dirty.h"

namespace Platform::UI {

void Image::SetSprite(const std::string& assetPath) { SetSprite(Texture::FromAsset(assetPath)); }

void Image::SetSprite(std::shared_ptr<const Texture> texture) {
  Changed("Image::SetSprite");
  sprite_ = std::move(texture);
}

void Image::SetType(Type type) {
  Changed("Image::SetType");
  type_ = type;
}

void Image::SetSliceBorder(const UI::SliceBorder& border) {
  Changed("Image::SetSliceBorder");
  border_ = border;
}

void Image::SetFillAmount(float amount) {
  MainThread::Check("Image::SetFillAmount");
  // NaN never equals itself, so setting it marks the UI dirty on each call.
  if (amount == fillAmount_) return;
  Dirty::Mark();
  fillAmount_ = amount;
}

float Image::DrawnFillAmount() const {
  // The negated test catches NaN, since comparing with it is false; -0.2 gives 0 as well, and 1.7
  // gives 1 below.
  if (!(fillAmount_ > 0.0f)) return 0.0f;  // NaN draws nothing
  return std::min(fillAmount_, 1.0f);
}

void Image::SetPreserveAspect(bool value) {
  Changed("Image::SetPreserveAspect");
  preserveAspect_ = value;
}

void Image::SetCornerRadius(float radius) {
  Changed("Image::SetCornerRadius");
  // With 0 as the first argument, a NaN radius becomes 0 just as a negative one does.
  cornerRadius_ = std::max(0.0f, radius);
}

void Image::SetGradient(UI::Color top, UI::Color bottom) {
  Changed("Image::SetGradient");
  gradient_ = UI::Gradient{top, bottom};
}

void Image::ClearGradient() {
  Changed("Image::ClearGradient");
  gradient_.reset();
}

}  // namespace Platform::UI
