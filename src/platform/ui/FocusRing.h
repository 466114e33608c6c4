#pragma once
// The visible mark of the keyboard focus: a coloured frame around the focused widget, on its
// own root canvas above everything else (ads too), taking no input. Made on first use.
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

namespace Platform::UI {

class Canvas;
class RectTransform;

class FocusRing : public Component {
 public:
  static constexpr int kSortOrder = 32000;
  static constexpr float kThickness = 6.0f;  // layout units
  static constexpr float kGap = 4.0f;        // between the widget and the frame
  static constexpr Color kColor{0.23f, 0.51f, 0.96f, 1.0f};

  static FocusRing& Create(Scene& scene);

  // Frames a rectangle given in screen pixels; shows the ring.
  void Surround(Rect pixels);
  void Hide();
  bool IsShown() const;
  // The framed rectangle (screen pixels) while shown.
  Rect Framed() const { return framed_; }

 protected:
  void OnCreate() override;

 private:
  Canvas* canvas_ = nullptr;
  RectTransform* edges_[4] = {};
  Rect framed_;
};

}  // namespace Platform::UI
