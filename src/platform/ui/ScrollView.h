#pragma once
// A vertical scroll view: a viewport that clips (by default the scroll view's own object)
// and a content rectangle inside it that moves up and down.
// Feel: a drag moves the content with the pointer, and past an end with a rubber band (it
// follows less and less); released, it flings on with the drag's last speed and slows down
// exponentially, or springs back onto the end it was pulled past (ScrollMotion). The wheel
// and the keys glide by their amount and stop at the ends. While the content moves a thin
// indicator shows and then fades (ScrollIndicator); a view that keeps its indicator in sight
// shows it, softer, at rest too, for as long as its content is taller than the viewport, so a
// reader sees there is more. All of it runs on the frame clock (ScrollAnimator) and stops
// completely once at rest.
// Code that sets the position (SetVerticalNormalizedPosition, ScrollContentBy) moves the
// content at once, clamped to the ends, and stops any motion.
// Normalized position: 1 = content's top at the viewport's top, 0 = content's bottom at the
// viewport's bottom. Content that fits the viewport stays top-aligned and reads 1.
// Content height is whatever its RectTransform says; labels offer PreferredHeight for it.
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ScrollMotion.h"
#include "platform/ui/VelocityTracker.h"

namespace Platform::UI {

class RectTransform;
class ScrollIndicator;

class ScrollView : public Component {
 public:
  static constexpr float kDefaultScrollSensitivity = 120.0f;
  // How much of a page a page key scrolls (the rest stays in sight for reading on).
  static constexpr float kPageShare = 0.85f;
  // Rubber band stiffness: a drag of r units past an end shows (1 - 1 / (r c / h + 1)) h.
  static constexpr float kRubberBand = 0.55f;

  RectTransform* Viewport() const;
  void SetViewport(RectTransform& viewport);
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform& content);

  float VerticalNormalizedPosition() const;
  // Whether the content is taller than the viewport.
  bool CanScroll() const { return Travel() > 0.0f; }
  void SetVerticalNormalizedPosition(float value);
  // Fires with the new normalized position after the user or code scrolled.
  Event<float>& OnValueChanged() { return onValueChanged_; }

  // Moves the content up by `units` (layout units; negative moves it down), clamped.
  void ScrollContentBy(float units);

  // A pointer drag (the input system). Beginning one stops any motion.
  void BeginDrag();
  // Content up by `units`, with the rubber band past the ends.
  void DragBy(float units);
  void EndDrag();
  // True while the content moves on its own (fling, spring back, glide).
  bool IsMoving() const { return motion_.IsMoving(); }
  // Stops a motion where it is (past an end: springs back from there).
  void StopMoving();

  // Smooth scrolls. Wheel notches: positive scrolls towards the top.
  void ScrollWheel(float notches);
  // Pages: positive scrolls towards the bottom.
  void ScrollPages(float pages);
  void ScrollToTop();
  void ScrollToBottom();
  // Brings a rectangle inside the content into the viewport, the least way.
  void ScrollIntoView(const RectTransform& target);

  ScrollIndicator* Indicator() const { return indicator_.Get(); }
  // Whether the indicator stays in sight at rest while there is more than the viewport shows.
  void SetKeepsIndicatorInSight(bool keep);
  // The strength of an indicator in sight at rest.
  static constexpr float kIndicatorAtRest = 0.6f;
  // One frame of motion and indicator (ScrollAnimator): when it next needs a frame, or none.
  std::optional<double> Animate(double now);

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  // How far the content can travel (content height minus viewport height, at least 0).
  float Travel() const;
  // Content bottom's distance below the viewport bottom.
  float ContentDepth() const;
  // The depth at which the content's top meets the viewport's top.
  float TopDepth() const;
  ScrollMotion::Bounds Bounds() const;
  void MoveContentTo(float depth);
  bool Ready() const;
  double Now() const;
  void GlideTo(float depth);
  // What a drag that has gone `raw` units past an end shows, and back.
  float RubberBand(float raw) const;
  float RubberBandInverse(float shown) const;
  float ShownDepth(float raw) const;
  float RawDepth(float shown) const;
  // After the user moved the content: tell listeners, show the indicator, keep frames coming.
  void UserMoved();
  // The indicator's place and size for the content as it is now.
  void PlaceIndicator(bool moved);

  Ref<RectTransform> viewport_;
  Ref<RectTransform> content_;
  Ref<ScrollIndicator> indicator_;
  float sensitivity_ = kDefaultScrollSensitivity;
  Event<float> onValueChanged_;
  ScrollMotion motion_;
  VelocityTracker velocity_;
  bool dragging_ = false;
  bool indicatorInSight_ = false;
  float dragRaw_ = 0.0f;
};

}  // namespace Platform::UI
