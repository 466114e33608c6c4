#pragma once
// A vertical scroll view: a viewport that clips (by default the scroll view's own object)
// and a content rectangle inside it that moves up and down. Dragging moves the content with
// the pointer; a mouse-wheel notch moves it by ScrollSensitivity layout units. Movement is
// clamped to the content's ends (no elastic overshoot, no inertia).
// Normalized position: 1 = content's top at the viewport's top, 0 = content's bottom at the
// viewport's bottom. Content that fits the viewport stays top-aligned and reads 1.
// Content height is whatever its RectTransform says; labels offer PreferredHeight for it.
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace Platform::UI {

class RectTransform;

class ScrollView : public Component {
 public:
  static constexpr float kDefaultScrollSensitivity = 120.0f;

  RectTransform* Viewport() const;
  void SetViewport(RectTransform& viewport);
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform& content);

  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  float ScrollSensitivity() const { return sensitivity_; }
  void SetScrollSensitivity(float unitsPerNotch) { sensitivity_ = unitsPerNotch; }
  // Fires with the new normalized position after the user or code scrolled.
  Event<float>& OnValueChanged() { return onValueChanged_; }

  // Moves the content up by `units` (layout units; negative moves it down), clamped.
  void ScrollContentBy(float units);
  // Wheel notches: positive scrolls towards the top.
  void ScrollWheel(float notches);

 protected:
  void OnCreate() override;

 private:
  // How far the content can travel (content height minus viewport height, at least 0).
  float Travel() const;
  // Content bottom's distance below the viewport bottom.
  float ContentDepth() const;
  // The depth at which the content's top meets the viewport's top.
  float TopDepth() const;
  void MoveContentTo(float depth);

  Ref<RectTransform> viewport_;
  Ref<RectTransform> content_;
  float sensitivity_ = kDefaultScrollSensitivity;
  Event<float> onValueChanged_;
};

}  // namespace Platform::UI
