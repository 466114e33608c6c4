#pragma once
// The keyboard focus of one scene. Tab and the arrow keys step through the interactive
// widgets (buttons, toggles, scroll views that can scroll) of the top layer in reading
// order (rows from the top, each from the left; what lies in a scroll view comes right after
// it, in the order of its content), Shift+Tab, Up and Left step back; Enter and Space press
// the focused widget as a tap would; Page Up / Page Down / Home / End scroll the focused
// scroll view (the one holding the focused widget, else the first of the layer).
// The top layer: the widgets drawn above the last object that takes every press over the
// whole safe area (a popup's or an ad's backdrop), so focus never reaches what lies beneath
// one, exactly as a tap cannot. Focus that is no longer reachable (its popup closed, a popup
// opened over it) is dropped. A pointer press drops it too; the ring shows only for keys.
// Main thread only; made on the first key.
#include <optional>
#include <vector>

#include "platform/scene/FrameStage.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneService.h"
#include "platform/ui/Key.h"
#include "platform/ui/Rect.h"

namespace Platform {
class Scene;
class SceneObject;
}  // namespace Platform

namespace Platform::UI {

class FocusRing;
class ScrollView;

class FocusNavigator : public SceneService, public IFrameStage {
 public:
  explicit FocusNavigator(Scene& scene);
  ~FocusNavigator() override;

  static FocusNavigator& Of(Scene& scene);

  // The objects the keys can reach now, in focus order.
  std::vector<SceneObject*> Reachable() const;
  SceneObject* Focused() const { return focused_.Get(); }
  void Focus(SceneObject* object);
  void Clear();
  void HandleKey(Key key, bool shift);
  FocusRing* Ring() const { return ring_.Get(); }

  void RunStage(Scene& scene) override;
  std::optional<double> NextWakeTime(double now) const override;

 private:
  void Step(int direction);
  void PressFocused();
  ScrollView* ScrollTarget() const;
  void FollowFocused();

  Scene& scene_;
  Ref<SceneObject> focused_;
  Ref<FocusRing> ring_;
};

}  // namespace Platform::UI
