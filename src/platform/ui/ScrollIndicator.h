#pragma once
// The thin bar at the right edge of a scroll view that tells where the view is and how much
// is left. It shows while the content moves, stays a moment once it stops, then fades out;
// faded, its object is inactive, so a list at rest draws nothing for it. Takes no input.
// The scroll view makes it (as the last child of its viewport) the first time it scrolls.
#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

namespace Platform::UI {

class Image;
class RectTransform;

class ScrollIndicator : public Component {
 public:
  static constexpr float kThickness = 10.0f;  // layout units
  static constexpr float kInset = 8.0f;
  static constexpr float kShortest = 60.0f;
  static constexpr double kHoldSeconds = 0.5;
  static constexpr double kFadeSeconds = 0.3;
  static constexpr Color kColor{0.45f, 0.45f, 0.48f, 0.7f};

  static ScrollIndicator& Create(RectTransform& viewport);

  // Shows the bar at full strength for a view `viewportHeight` high that shows `share` of
  // its content (0..1), at `position` (1 top, 0 bottom; beyond either while past an end).
  void Show(float viewportHeight, float share, float position, double now);
  // One frame: full while `moving`, then the hold and the fade. The time it next needs a
  // frame, or none once faded out.
  std::optional<double> Animate(double now, bool moving);
  void Hide() { SetVisibility(0.0f); }
  // 1 while shown at full strength, 0 once faded out.
  float Visibility() const { return visibility_; }

 protected:
  void OnCreate() override;

 private:
  void SetVisibility(float visibility);

  Image* image_ = nullptr;
  RectTransform* rect_ = nullptr;
  double lastMoved_ = 0.0;
  float visibility_ = 0.0f;
};

}  // namespace Platform::UI
