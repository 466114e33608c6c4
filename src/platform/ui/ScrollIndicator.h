#pragma once
// The thin bar at the right edge of a scroll view that tells where the view is and how much
// is left. It shows while the content moves, stays a moment once it stops, then fades out;
// faded, its object is inactive, so a list at rest draws nothing for it. A bar given a resting
// strength fades only down to that instead, and stays in sight at rest. Takes no input.
// The scroll view makes it (as the last child of its viewport) the first time it scrolls, or
// as soon as it has more than it shows when it keeps its bar in sight.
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
  // Places the bar as Show does and keeps it at its resting strength, without a fade.
  void Rest(float viewportHeight, float share, float position);
  // One frame: full while `moving`, then the hold and the fade. The time it next needs a
  // frame, or none once faded out (or down to its resting strength).
  std::optional<double> Animate(double now, bool moving);
  void Hide() { SetVisibility(0.0f); }
  // The strength it fades down to (0..1); 0, the default: it fades out.
  void SetResting(float visibility) { resting_ = visibility; }
  // 1 while shown at full strength, 0 once faded out.
  float Visibility() const { return visibility_; }

 protected:
  void OnCreate() override;

 private:
  void SetVisibility(float visibility);
  void Place(float viewportHeight, float share, float position);

  Image* image_ = nullptr;
  RectTransform* rect_ = nullptr;
  double lastMoved_ = 0.0;
  float visibility_ = 0.0f;
  float resting_ = 0.0f;
};

}  // namespace Platform::UI
