/*
 * Turns queued raw events into clicks, drags, wheel scrolling and focus keys. The Inject calls
 * only append to the queue; RunStage takes the whole batch and Handle passes each event on, with
 * touches ending in the same PointerDown, PointerMove and PointerUp as the mouse. PointerDown
 * picks a click target and a scroll target by HitTest, PointerMove may turn the press into a drag,
 * which gives up the click, and PointerUp ends the drag or clicks. Both targets are held as Ref
 * and checked before use, because handlers may destroy objects between events.
 */
#include "platform/ui/Input.h"

#include <cmath>
#include <exception>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Check.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetTree.h"

namespace Platform::UI {

bool Input::TakesInput(const SceneObject& object) {
  for (auto* graphic : object.GetComponents<Graphic>()) {
    if (graphic->RaycastTarget()) return true;
  }
  return object.GetComponent<IPointerClickHandler>() || object.GetComponent<ScrollView>();
}

namespace {

SceneObject* ClickTargetFrom(SceneObject* hit) {
  for (SceneObject* object = hit; object; object = object->Parent()) {
    if (object->GetComponent<IPointerClickHandler>()) return object;
  }
  return nullptr;
}

ScrollView* ScrollTargetFrom(SceneObject* hit) {
  return hit ? hit->GetComponentInParent<ScrollView>() : nullptr;
}

// Stops an exception at the single call, so one failing handler keeps neither the other handlers
// nor the rest of the queued events from running.
template <class Action>
void Guarded(const char* what, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Error(std::string(what) + " failed: " + error.what());
  } catch (...) {
    Log::Error(std::string(what) + " failed with an unknown error");
  }
}

}  // namespace

Input::Input(Scene& scene) : scene_(scene) { scene_.AddStage(FramePhase::Input, *this); }

Input::~Input() { scene_.RemoveStage(*this); }

Input& Input::Of(Scene& scene) { return scene.Service<Input>(); }

Input& Input::Current() {
  Scene* scene = Scene::Current();
  LW_CHECK(scene != nullptr, "Input::Current needs a scene");
  return Of(*scene);
}

// A sixteenth of an inch, but at least 8 pixels: 320 dpi gives 20, while 96 dpi would give 6 and
// so gets 8.
float Input::DragThreshold() { return std::max(8.0f, Screen::Dpi() / 16.0f); }

void Input::Queue(Event event) {
  MainThread::Check("Input::Inject");
  queue_.push_back(event);
}

void Input::InjectPointerDown(Vec2 position) { Queue({Kind::Down, position, 0}); }
void Input::InjectPointerMove(Vec2 position) { Queue({Kind::Move, position, 0}); }
void Input::InjectPointerUp(Vec2 position) { Queue({Kind::Up, position, 0}); }
void Input::InjectWheel(float notches) { Queue({Kind::Wheel, {}, notches}); }
void Input::InjectBackKey() { Queue({Kind::Back, {}, 0}); }

void Input::InjectKey(Key key, bool shift) {
  Event event{Kind::Key, {}};
  event.key = key;
  event.shift = shift;
  Queue(event);
}

void Input::InjectTouchDown(std::int64_t finger, Vec2 position) {
  Event event{Kind::TouchDown, position};
  event.finger = finger;
  Queue(event);
}

void Input::InjectTouchMove(std::int64_t finger, Vec2 position) {
  Event event{Kind::TouchMove, position};
  event.finger = finger;
  Queue(event);
}

void Input::InjectTouchUp(std::int64_t finger, Vec2 position) {
  Event event{Kind::TouchUp, position};
  event.finger = finger;
  Queue(event);
}

std::optional<double> Input::NextWakeTime(double now) const {
  // Waiting events ask for a frame at once; an empty queue asks for none.
  if (queue_.empty()) return std::nullopt;
  return now;
}

void Input::RunStage(Scene& scene) {
  (void)scene;
  // Cleared on each run, even without events, so the flag lasts from the run that saw the key
  // until the next one.
  backKeyDown_ = false;
  std::vector<Event> batch;
  // The queue is emptied before any handler runs: an event injected by a handler waits for the
  // next run and cannot disturb the loop below.
  batch.swap(queue_);
  for (const Event& event : batch) Handle(event);
}

void Input::Handle(const Event& event) {
  switch (event.kind) {
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
      if (finger_) return;  // a finger is the pointer now
      if (event.kind == Kind::Down) PointerDown(event.position);
      if (event.kind == Kind::Move) PointerMove(event.position);
      if (event.kind == Kind::Up) PointerUp(event.position);
      break;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp: Touch(event); break;
    case Kind::Wheel: Wheel(event.notches); break;
    case Kind::Back: BackKey(); break;
    case Kind::Key: FocusNavigator::Of(scene_).HandleKey(event.key, event.shift); break;
  }
}

void Input::Touch(const Event& event) {
  if (event.kind == Kind::TouchDown) {
    // Mouse and finger share one press state, so a finger that lands during a press is not
    // adopted. Its later moves and lift then fail the finger check below.
    if (finger_ || pointerDown_) return;
    finger_ = event.finger;
    PointerDown(event.position);
    return;
  }
  if (finger_ != event.finger) return;
  if (event.kind == Kind::TouchMove) {
    PointerMove(event.position);
  } else {
    finger_.reset();
    PointerUp(event.position);
  }
}

void Input::AddBackKeyTaker(IBackKeyTaker& taker) { backKeyTakers_.push_back(&taker); }

void Input::RemoveBackKeyTaker(IBackKeyTaker& taker) { std::erase(backKeyTakers_, &taker); }

void Input::BackKey() {
  // Newest first, and a copy, so that a taker may remove itself from the list while it answers.
  std::vector<IBackKeyTaker*> takers(backKeyTakers_.rbegin(), backKeyTakers_.rend());
  for (IBackKeyTaker* taker : takers) {
    // Stays false if the taker throws, so the next one is asked.
    bool taken = false;
    Guarded("Back key handler", [&] { taken = taker->TakeBackKey(); });
    if (taken) return;
  }
  backKeyDown_ = true;
}

SceneObject* Input::HitTest(Vec2 position) const {
  SceneObject* hit = nullptr;
  WidgetTree::Walk(scene_, [&](const WidgetVisit& visit) {
    if (!visit.blocksRaycasts) return;
    // Clip and rectangle are in canvas units: at a scale factor of 2, the pixel (200, 100) is
    // tested as (100, 50).
    Vec2 units = position / visit.canvas.ScaleFactor();
    if (!visit.clip.Contains(units) || !visit.rect.WorldRect().Contains(units)) return;
    // The walk goes in drawing order, so each later match lies above the earlier one and replaces
    // it.
    if (TakesInput(visit.object)) hit = &visit.object;
  });
  return hit;
}

void Input::SetPressedLook(bool pressed) {
  SceneObject* target = pressTarget_.Get();
  if (!target) return;
  for (auto* selectable : target->GetComponents<Selectable>()) {
    // Release reaches widgets that were disabled while held too, or their pressed look would
    // stick; only pressing asks whether they are interactable.
    if (!pressed || selectable->IsInteractable()) selectable->SetPressed(pressed);
  }
}

void Input::CancelPress() {
  // Must come before the reset, because it finds the widget through pressTarget_.
  SetPressedLook(false);
  pressTarget_.Reset();
}

void Input::PointerDown(Vec2 position) {
  if (pointerDown_) PointerUp(pointer_);  // a lost release: end the old press first
  if (auto* focus = scene_.FindService<FocusNavigator>()) focus->Clear();
  pointer_ = position;
  pressPosition_ = position;
  pointerDown_ = true;
  dragging_ = false;
  SceneObject* hit = HitTest(position);
  dragTarget_ = ScrollTargetFrom(hit);
  if (ScrollView* view = dragTarget_.Get(); view && view->IsMoving()) {
    // The finger catches the moving list; what lies under it is not meant.
    Guarded("Scroll handler", [&] { view->StopMoving(); });
    // With pressTarget_ left empty the release clicks nothing, but dragTarget_ is set, so the same
    // finger can go on to drag the list.
    return;
  }
  pressTarget_ = ClickTargetFrom(hit);
  SetPressedLook(true);
}

void Input::PointerMove(Vec2 position) {
  Vec2 delta = position - pointer_;
  pointer_ = position;
  if (!pointerDown_) return;
  if (!dragging_) {
    Vec2 travel = position - pressPosition_;
    bool far = std::hypot(travel.x, travel.y) >= DragThreshold();
    if (far && dragTarget_) {
      dragging_ = true;
      CancelPress();
      if (ScrollView* view = dragTarget_.Get()) Guarded("Scroll handler", [&] { view->BeginDrag(); });
      // The first drag step covers the whole way from the press, so the content does not lag by
      // the threshold. With a threshold of 8, a press at y 100 moved to 105 and then 110 scrolls
      // by 10, not 5.
      delta = travel;
    } else {
      // A press cancelled here is not restored when the pointer comes back to the widget before
      // release.
      if (pressTarget_ && ClickTargetFrom(HitTest(position)) != pressTarget_.Get()) CancelPress();
      return;
    }
  }
  DragBy(delta.y);
}

void Input::DragBy(float pixels) {
  ScrollView* view = dragTarget_.Get();
  if (!view || !view->IsActive()) return;
  auto* rect = view->GetComponent<RectTransform>();
  float scale = rect ? rect->ScaleFactor() : 1.0f;
  // Pointer travel is in pixels and the view scrolls in layout units: 30 pixels at scale 2 are 15
  // units.
  Guarded("Scroll handler", [&] { view->DragBy(pixels / scale); });
}

void Input::PointerUp(Vec2 position) {
  pointer_ = position;
  pointerDown_ = false;
  SetPressedLook(false);
  // The target moves to a local and the press state is emptied before a click handler runs, so the
  // handler never finds its own press still in progress.
  SceneObject* pressed = pressTarget_.Get();
  pressTarget_.Reset();
  if (ScrollView* view = dragTarget_.Get(); view && dragging_) Guarded("Scroll handler", [&] { view->EndDrag(); });
  dragTarget_.Reset();
  // dragging_ keeps its value until the next press, which lets it rule out the click here after
  // the drag has ended.
  if (dragging_ || !pressed || !pressed->ActiveInHierarchy()) return;
  // Tested again at the release point, since the pointer may have jumped there without a move
  // event, or something may have appeared over the widget meanwhile.
  if (ClickTargetFrom(HitTest(position)) != pressed) return;
  Click(*pressed, PointerEventData{position, pressPosition_});
}

void Input::Click(SceneObject& clicked, const PointerEventData& data) {
  Ref<SceneObject> alive(&clicked);
  for (auto* handler : clicked.GetComponents<IPointerClickHandler>()) {
    // An earlier handler may have destroyed or deactivated the object. The Ref is tested first, so
    // a destroyed object is not touched, and the remaining handlers are skipped.
    if (!alive || !clicked.ActiveInHierarchy()) break;
    Guarded("Click handler", [&] { handler->OnPointerClick(data); });
  }
}

void Input::Wheel(float notches) {
  // Wheel events carry no position; the last one recorded is used, and PointerMove records it even
  // when nothing is pressed.
  ScrollView* view = ScrollTargetFrom(HitTest(pointer_));
  if (!view) return;
  Guarded("Scroll handler", [&] { view->ScrollWheel(notches); });
}

}  // namespace Platform::UI
