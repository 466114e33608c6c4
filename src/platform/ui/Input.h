#pragma once
// The input system of one scene: pointer (mouse now, touch on phones), mouse wheel and the
// back key (Escape on desktop, the system back key on Android).
// Events are queued by the host (or tests) and processed once per frame, in the input step,
// in the order they came. Positions are screen pixels with the origin at the bottom left.
// Hits: the topmost object under the pointer, in drawing order, that takes input: a Graphic
// with RaycastTarget, a Button, Toggle, ScrollView or any IPointerClickHandler. Inactive
// objects, clipped-away parts and subtrees of a CanvasGroup with BlocksRaycasts false take
// none. From the hit object the press goes up the tree to the nearest object with click
// handlers, and to the nearest ScrollView for dragging and the wheel.
// A click is a press and a release on the same clicked object without a drag in between.
// An exception thrown by a click or scroll handler is logged as an error; the frame goes on.
// Main thread only.
#include <optional>
#include <vector>

#include "platform/scene/FrameStage.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneService.h"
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

  Vec2 PointerPosition() const { return pointer_; }
  bool IsPointerDown() const { return pointerDown_; }
  // True only during the frame in which the back key went down, and no taker took it.
  bool BackKeyDown() const { return backKeyDown_; }
  // Takers are asked newest first; each must be removed before it goes.
  void AddBackKeyTaker(IBackKeyTaker& taker);
  void RemoveBackKeyTaker(IBackKeyTaker& taker);

  // The topmost object that takes input at a screen position, or none.
  SceneObject* HitTest(Vec2 position) const;
  // Pointer travel (pixels) after which a press on a scroll view becomes a drag.
  static float DragThreshold();

  void RunStage(Scene& scene) override;
  std::optional<double> NextWakeTime(double now) const override;

 private:
  enum class Kind { Down, Move, Up, Wheel, Back };
  struct Event {
    Kind kind;
    Vec2 position;
    float notches;
  };

  void Queue(Event event);
  void Handle(const Event& event);
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void Wheel(float notches);
  void SetPressedLook(bool pressed);
  void DragBy(float pixels);
  void BackKey();

  Scene& scene_;
  std::vector<Event> queue_;
  Vec2 pointer_;
  Vec2 pressPosition_;
  bool pointerDown_ = false;
  bool backKeyDown_ = false;
  bool dragging_ = false;
  Ref<SceneObject> pressTarget_;
  Ref<ScrollView> dragTarget_;
  std::vector<IBackKeyTaker*> backKeyTakers_;
};

}  // namespace Platform::UI
