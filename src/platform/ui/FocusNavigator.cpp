#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <map>

#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollAnimator.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetTree.h"

namespace Platform::UI {
namespace {

// One widget the keys may reach, or a scroll view that holds some.
struct Stop {
  SceneObject* object;
  Rect pixels;
  bool focusable;
  SceneObject* scroller;  // the nearest enclosing scroll view's object, or none
};

bool IsPressable(const SceneObject& object) {
  for (auto* selectable : object.GetComponents<Selectable>()) {
    if (selectable->IsActive() && selectable->IsInteractable()) return true;
  }
  return false;
}

bool IsScrollable(const SceneObject& object) {
  auto* view = object.GetComponent<ScrollView>();
  return view && view->IsActive() && view->CanScroll();
}

SceneObject* EnclosingScroller(const SceneObject& object) {
  for (SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
    if (parent->GetComponent<ScrollView>()) return parent;
  }
  return nullptr;
}

// Whether a visible rectangle (canvas units) takes in the whole safe area.
bool CoversSafeArea(const Rect& visible, const Canvas& canvas) {
  constexpr float kSlack = 1.0f;
  Rect safe = Screen::SafeArea().Scaled(1.0f / canvas.ScaleFactor());
  return visible.Left() <= safe.Left() + kSlack && visible.Bottom() <= safe.Bottom() + kSlack &&
         visible.Right() >= safe.Right() - kSlack && visible.Top() >= safe.Top() - kSlack;
}

// Rows from the top, each from the left: two stops share a row when each one's middle lies
// within the other's height.
void SortInReadingOrder(std::vector<Stop>& stops) {
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    if (a.pixels.Top() != b.pixels.Top()) return a.pixels.Top() > b.pixels.Top();
    return a.pixels.Left() < b.pixels.Left();
  });
  auto sameRow = [](const Stop& first, const Stop& other) {
    return other.pixels.Center().y > first.pixels.Bottom() && first.pixels.Center().y > other.pixels.Bottom();
  };
  for (std::size_t start = 0; start < stops.size();) {
    std::size_t end = start + 1;
    while (end < stops.size() && sameRow(stops[start], stops[end])) ++end;
    std::stable_sort(stops.begin() + static_cast<std::ptrdiff_t>(start), stops.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Stop& a, const Stop& b) { return a.pixels.Left() < b.pixels.Left(); });
    start = end;
  }
}

void Emit(SceneObject* scroller, std::map<SceneObject*, std::vector<Stop>>& byScroller,
          std::vector<SceneObject*>& order) {
  auto found = byScroller.find(scroller);
  if (found == byScroller.end()) return;
  std::vector<Stop> stops = std::move(found->second);
  byScroller.erase(found);
  SortInReadingOrder(stops);
  for (const Stop& stop : stops) {
    if (stop.focusable) order.push_back(stop.object);
    Emit(stop.object, byScroller, order);
  }
}

}  // namespace

FocusNavigator::FocusNavigator(Scene& scene) : scene_(scene) {
  // After the scroll views have moved in a frame, so the ring follows within it.
  ScrollAnimator::Of(scene_);
  scene_.AddStage(FramePhase::Tweens, *this);
}

FocusNavigator::~FocusNavigator() { scene_.RemoveStage(*this); }

FocusNavigator& FocusNavigator::Of(Scene& scene) { return scene.Service<FocusNavigator>(); }

std::vector<SceneObject*> FocusNavigator::Reachable() const {
  std::vector<Stop> stops;
  WidgetTree::Walk(scene_, [&](const WidgetVisit& visit) {
    if (!visit.blocksRaycasts) return;
    Rect visible = visit.clip.Intersect(visit.rect.WorldRect());
    if (Input::TakesInput(visit.object) && CoversSafeArea(visible, visit.canvas)) stops.clear();
    bool scroller = visit.object.GetComponent<ScrollView>() != nullptr;
    bool focusable = IsPressable(visit.object) || IsScrollable(visit.object);
    if (!focusable && !scroller) return;
    SceneObject* enclosing = EnclosingScroller(visit.object);
    if (visible.IsEmpty() && !enclosing) return;
    Rect pixels = visit.rect.WorldRect().Scaled(visit.canvas.ScaleFactor());
    stops.push_back({&visit.object, pixels, focusable, enclosing});
  });
  std::map<SceneObject*, std::vector<Stop>> byScroller;
  for (const Stop& stop : stops) byScroller[stop.scroller];
  for (Stop stop : stops) {
    // Inside a scroll view that lies beneath the top layer: belongs to the layer itself.
    if (stop.scroller && std::none_of(stops.begin(), stops.end(), [&](const Stop& s) { return s.object == stop.scroller; }))
      stop.scroller = nullptr;
    byScroller[stop.scroller].push_back(stop);
  }
  std::vector<SceneObject*> order;
  Emit(nullptr, byScroller, order);
  return order;
}

void FocusNavigator::Focus(SceneObject* object) {
  MainThread::Check("FocusNavigator::Focus");
  focused_ = object;
  if (!object) {
    Clear();
    return;
  }
  if (!ring_) ring_ = &FocusRing::Create(scene_);
  if (SceneObject* scroller = EnclosingScroller(*object)) {
    scroller->GetComponent<ScrollView>()->ScrollIntoView(RectTransform::Of(*object));
  }
  FollowFocused();
}

void FocusNavigator::Clear() {
  focused_.Reset();
  if (FocusRing* ring = ring_.Get()) ring->Hide();
}

void FocusNavigator::HandleKey(Key key, bool shift) {
  switch (key) {
    case Key::Tab: Step(shift ? -1 : 1); break;
    case Key::Down:
    case Key::Right: Step(1); break;
    case Key::Up:
    case Key::Left: Step(-1); break;
    case Key::Enter:
    case Key::Space: PressFocused(); break;
    case Key::PageUp:
    case Key::PageDown:
    case Key::Home:
    case Key::End:
      if (ScrollView* view = ScrollTarget()) {
        if (key == Key::PageUp) view->ScrollPages(-1);
        if (key == Key::PageDown) view->ScrollPages(1);
        if (key == Key::Home) view->ScrollToTop();
        if (key == Key::End) view->ScrollToBottom();
      }
      break;
  }
}

void FocusNavigator::Step(int direction) {
  std::vector<SceneObject*> order = Reachable();
  if (order.empty()) {
    Clear();
    return;
  }
  auto count = static_cast<std::ptrdiff_t>(order.size());
  auto at = std::find(order.begin(), order.end(), focused_.Get());
  std::ptrdiff_t index = at == order.end() ? (direction > 0 ? 0 : count - 1) : (at - order.begin() + direction + count) % count;
  Focus(order[static_cast<std::size_t>(index)]);
}

void FocusNavigator::PressFocused() {
  SceneObject* focused = focused_.Get();
  if (!focused || !IsPressable(*focused)) return;
  std::vector<SceneObject*> order = Reachable();
  if (std::find(order.begin(), order.end(), focused) == order.end()) {
    Clear();
    return;
  }
  Vec2 center = RectTransform::Of(*focused).ScreenRect().Center();
  Input::Of(scene_).Click(*focused, PointerEventData{center, center});
}

ScrollView* FocusNavigator::ScrollTarget() const {
  if (SceneObject* focused = focused_.Get()) {
    for (SceneObject* object = focused; object; object = object->Parent()) {
      if (IsScrollable(*object)) return object->GetComponent<ScrollView>();
    }
  }
  for (SceneObject* object : Reachable()) {
    if (IsScrollable(*object)) return object->GetComponent<ScrollView>();
  }
  return nullptr;
}

void FocusNavigator::FollowFocused() {
  SceneObject* focused = focused_.Get();
  FocusRing* ring = ring_.Get();
  if (!focused || !ring) return;
  Rect pixels = RectTransform::Of(*focused).ScreenRect();
  if (!ring->IsShown() || ring->Framed() != pixels) ring->Surround(pixels);
}

void FocusNavigator::RunStage(Scene& scene) {
  (void)scene;
  if (!focused_) {
    if (FocusRing* ring = ring_.Get()) ring->Hide();
    return;
  }
  std::vector<SceneObject*> order = Reachable();
  if (std::find(order.begin(), order.end(), focused_.Get()) == order.end()) {
    Clear();
    return;
  }
  FollowFocused();
}

std::optional<double> FocusNavigator::NextWakeTime(double now) const {
  SceneObject* focused = focused_.Get();
  FocusRing* ring = ring_.Get();
  if (!ring || ring->IsShown() != (focused != nullptr)) return ring ? std::optional<double>(now) : std::nullopt;
  if (focused && ring->Framed() != RectTransform::Of(*focused).ScreenRect()) return now;
  return std::nullopt;
}

}  // namespace Platform::UI
