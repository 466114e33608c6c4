#include "platform/ui/ScrollAnimator.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/ScrollView.h"

namespace Platform::UI {

ScrollAnimator::ScrollAnimator(Scene& scene) : scene_(scene) { scene_.AddStage(FramePhase::Tweens, *this); }

ScrollAnimator::~ScrollAnimator() { scene_.RemoveStage(*this); }

ScrollAnimator& ScrollAnimator::Of(Scene& scene) { return scene.Service<ScrollAnimator>(); }

void ScrollAnimator::Wake(ScrollView& view) {
  double now = scene_.Time();
  for (Entry& entry : views_) {
    if (entry.view == &view) {
      entry.due = now;
      return;
    }
  }
  views_.push_back({&view, now});
}

void ScrollAnimator::RunStage(Scene& scene) {
  double now = scene.Time();
  // A view woken while the others animate joins in this same pass.
  for (std::size_t i = 0; i < views_.size(); ++i) {
    ScrollView* view = views_[i].view.Get();
    if (!view) continue;
    if (views_[i].due && *views_[i].due > now) continue;
    views_[i].due = view->Animate(now);
  }
  views_.erase(std::remove_if(views_.begin(), views_.end(), [](const Entry& e) { return !e.view || !e.due; }),
               views_.end());
}

std::optional<double> ScrollAnimator::NextWakeTime(double now) const {
  (void)now;
  std::optional<double> next;
  for (const Entry& entry : views_) {
    if (entry.view && entry.due && (!next || *entry.due < *next)) next = entry.due;
  }
  return next;
}

}  // namespace Platform::UI
