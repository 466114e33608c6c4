#pragma once
// The input system of one scene: pointer (mouse, or the first finger of a touch screen),
// mouse wheel, the back key (Escape on desktop, the system back key on Android) and the keys
// that move and press the keyboard focus (FocusNavigator).
// Events are queued by the host (or tests) and processed once per frame, in the input step,
// in the order they came. Positions are screen pixels with the origin at the bottom left.
// Hits: the topmost object under the pointer, in drawing order, that takes input: a Graphic
// with RaycastTarget, a Button, Toggle, ScrollView or any IPointerClickHandler. Inactive
// objects, clipped-away parts and subtrees of a CanvasGroup with BlocksRaycasts false take
// none. From the hit object the press goes up the tree to the nearest object with click
// handlers, and to the nearest ScrollView for dragging and the wheel.
// A click is a press and a release on the same clicked object without a drag in between; the
// clicked widget shows its pressed look while held, and the press is cancelled once the
// pointer leaves it. A press that travels DragThreshold on a scroll view drags it instead;
// a press on a scroll view that moves on its own (a fling) only stops it.
// Touches follow the same rules: the first finger down is the pointer until it lifts; other
// fingers meanwhile are ignored, and so is the mouse.
// An exception thrown by a click or scroll handler is logged as an error; the frame goes on.
// Main thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/FrameStage.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneService.h"
#include "platform/ui/Key.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Vec2.h"

namespace Platform {
class Scene;
class SceneObject;
}  // namespace Platform

namespace Platform::UI {

class ScrollView;

// Something drawn over the whole app that answers the back key itself while it is up (a
// full-screen ad): the app below then never sees that press.
class IBackKeyTaker {
 public:
  virtual ~IBackKeyTaker() = default;
  // Whether it took this press (it is up); it acts on the press as it allows.
  virtual bool TakeBackKey() = 0;
};

class Input : public SceneService, public IFrameStage {
 public:
  explicit Input(Scene& scene);
  ~Input() override;

  static Input& Of(Scene& scene);
  // The input of Scene::Current().
  static Input& Current();

  void InjectPointerDown(Vec2 position);
  void InjectPointerMove(Vec2 position);
  void InjectPointerUp(Vec2 position);
  // Wheel notches at the pointer's position; positive scrolls towards the top.
  void InjectWheel(float notches);
  void InjectBackKey();
  void InjectKey(Key key, bool shift = false);
  // A finger of a touch screen, told apart by `finger`.
  void InjectTouchDown(std::int64_t finger, Vec2 position);
  void InjectTouchMove(std::int64_t finger, Vec2 position);
  void InjectTouchUp(std::int64_t finger, Vec2 position);

  Vec2 PointerPosition() const { return pointer_; }
  // True only during the frame in which the back key went down, and no taker took it.
  bool BackKeyDown() const { return backKeyDown_; }
  // Takers are asked newest first; each must be removed before it goes.
  void AddBackKeyTaker(IBackKeyTaker& taker);
  void RemoveBackKeyTaker(IBackKeyTaker& taker);

  // The topmost object that takes input at a screen position, or none.
  SceneObject* HitTest(Vec2 position) const;
  // Runs the click handlers of `clicked` as a tap on it does (the keyboard's press too).
  void Click(SceneObject& clicked, const PointerEventData& data);
  // Whether the object takes pointer input itself (a raycast graphic or a handler).
  static bool TakesInput(const SceneObject& object);
  // Pointer travel (pixels) after which a press on a scroll view becomes a drag.
  static float DragThreshold();

  void RunStage(Scene& scene) override;
  std::optional<double> NextWakeTime(double now) const override;

 private:
  enum class Kind { Down, Move, Up, Wheel, Back, Key, TouchDown, TouchMove, TouchUp };
  struct Event {
    Kind kind;
    Vec2 position;
    float notches = 0.0f;
    Key key = Key::Tab;
    bool shift = false;
    std::int64_t finger = 0;
  };

  void Queue(Event event);
  void Handle(const Event& event);
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void Wheel(float notches);
  void Touch(const Event& event);
  void SetPressedLook(bool pressed);
  void CancelPress();
  void DragBy(float pixels);
  void BackKey();

  Scene& scene_;
  std::vector<Event> queue_;
  Vec2 pointer_;
  Vec2 pressPosition_;
  bool pointerDown_ = false;
  bool backKeyDown_ = false;
  bool dragging_ = false;
  std::optional<std::int64_t> finger_;
  Ref<SceneObject> pressTarget_;
  Ref<ScrollView> dragTarget_;
  std::vector<IBackKeyTaker*> backKeyTakers_;
};

}  // namespace Platform::UI
