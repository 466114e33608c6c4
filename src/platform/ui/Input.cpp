#include "platform/ui/Input.h"

#include <cmath>
#include <exception>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Check.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetTree.h"

namespace Platform::UI {
namespace {

bool TakesInput(const SceneObject& object) {
  for (auto* graphic : object.GetComponents<Graphic>()) {
    if (graphic->RaycastTarget()) return true;
  }
  return object.GetComponent<IPointerClickHandler>() || object.GetComponent<ScrollView>();
}

SceneObject* ClickTargetFrom(SceneObject* hit) {
  for (SceneObject* object = hit; object; object = object->Parent()) {
    if (object->GetComponent<IPointerClickHandler>()) return object;
  }
  return nullptr;
}

ScrollView* ScrollTargetFrom(SceneObject* hit) {
  return hit ? hit->GetComponentInParent<ScrollView>() : nullptr;
}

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

std::optional<double> Input::NextWakeTime(double now) const {
  if (queue_.empty()) return std::nullopt;
  return now;
}

void Input::RunStage(Scene& scene) {
  (void)scene;
  backKeyDown_ = false;
  std::vector<Event> batch;
  batch.swap(queue_);
  for (const Event& event : batch) Handle(event);
}

void Input::Handle(const Event& event) {
  switch (event.kind) {
    case Kind::Down: PointerDown(event.position); break;
    case Kind::Move: PointerMove(event.position); break;
    case Kind::Up: PointerUp(event.position); break;
    case Kind::Wheel: Wheel(event.notches); break;
    case Kind::Back: BackKey(); break;
  }
}

void Input::AddBackKeyTaker(IBackKeyTaker& taker) { backKeyTakers_.push_back(&taker); }

void Input::RemoveBackKeyTaker(IBackKeyTaker& taker) { std::erase(backKeyTakers_, &taker); }

void Input::BackKey() {
  std::vector<IBackKeyTaker*> takers(backKeyTakers_.rbegin(), backKeyTakers_.rend());
  for (IBackKeyTaker* taker : takers) {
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
    Vec2 units = position / visit.canvas.ScaleFactor();
    if (!visit.clip.Contains(units) || !visit.rect.WorldRect().Contains(units)) return;
    if (TakesInput(visit.object)) hit = &visit.object;
  });
  return hit;
}

void Input::SetPressedLook(bool pressed) {
  SceneObject* target = pressTarget_.Get();
  if (!target) return;
  for (auto* selectable : target->GetComponents<Selectable>()) {
    if (!pressed || selectable->IsInteractable()) selectable->SetPressed(pressed);
  }
}

void Input::PointerDown(Vec2 position) {
  if (pointerDown_) PointerUp(pointer_);  // a lost release: end the old press first
  pointer_ = position;
  pressPosition_ = position;
  pointerDown_ = true;
  dragging_ = false;
  SceneObject* hit = HitTest(position);
  pressTarget_ = ClickTargetFrom(hit);
  dragTarget_ = ScrollTargetFrom(hit);
  SetPressedLook(true);
}

void Input::PointerMove(Vec2 position) {
  Vec2 delta = position - pointer_;
  pointer_ = position;
  if (!pointerDown_ || !dragTarget_) return;
  if (!dragging_) {
    Vec2 travel = position - pressPosition_;
    if (std::hypot(travel.x, travel.y) < DragThreshold()) return;
    dragging_ = true;
    SetPressedLook(false);
    pressTarget_.Reset();
    delta = travel;
  }
  DragBy(delta.y);
}

void Input::DragBy(float pixels) {
  ScrollView* view = dragTarget_.Get();
  if (!view || !view->IsActive()) return;
  auto* rect = view->GetComponent<RectTransform>();
  float scale = rect ? rect->ScaleFactor() : 1.0f;
  Guarded("Scroll handler", [&] { view->ScrollContentBy(pixels / scale); });
}

void Input::PointerUp(Vec2 position) {
  pointer_ = position;
  pointerDown_ = false;
  SetPressedLook(false);
  SceneObject* pressed = pressTarget_.Get();
  pressTarget_.Reset();
  dragTarget_.Reset();
  if (dragging_ || !pressed || !pressed->ActiveInHierarchy()) return;
  if (ClickTargetFrom(HitTest(position)) != pressed) return;
  PointerEventData data{position, pressPosition_};
  Ref<SceneObject> alive(pressed);
  for (auto* handler : pressed->GetComponents<IPointerClickHandler>()) {
    if (!alive || !pressed->ActiveInHierarchy()) break;
    Guarded("Click handler", [&] { handler->OnPointerClick(data); });
  }
}

void Input::Wheel(float notches) {
  ScrollView* view = ScrollTargetFrom(HitTest(pointer_));
  if (!view) return;
  Guarded("Scroll handler", [&] { view->ScrollWheel(notches); });
}

}  // namespace Platform::UI
