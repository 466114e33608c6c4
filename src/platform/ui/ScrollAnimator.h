#pragma once
// Moves the scroll views that move on their own (fling, spring back, glide) and fades their
// indicators: a frame stage in the tweens step that advances each to the frame's time.
// It asks for frames only while one moves or fades, and for none once all are at rest, so a
// still list costs nothing.
#include <optional>
#include <vector>

#include "platform/scene/FrameStage.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneService.h"

namespace Platform {
class Scene;
}

namespace Platform::UI {

class ScrollView;

class ScrollAnimator : public SceneService, public IFrameStage {
 public:
  explicit ScrollAnimator(Scene& scene);
  ~ScrollAnimator() override;

  static ScrollAnimator& Of(Scene& scene);

  // Advanced from the next frame on (at once when it is already moving).
  void Wake(ScrollView& view);

  void RunStage(Scene& scene) override;
  std::optional<double> NextWakeTime(double now) const override;

 private:
  struct Entry {
    Ref<ScrollView> view;
    std::optional<double> due;
  };

  Scene& scene_;
  std::vector<Entry> views_;
};

}  // namespace Platform::UI
