// Cost of one frame (update + full redraw) of a 300-widget screen in the software renderer at
// 1080 x 1920: the first frame with cold caches, later full redraws, and a frame in which
// nothing changed (which must draw nothing: see the "drawn" counter). Then the same widgets
// in a scroll view: full redraws at the positions a fling passes through, a frame of a running
// fling (which should cost no more),
// and a frame of the list once the fling and its indicator are done (nothing drawn, no
// frame asked for: see "drawn" and "wakeups").
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/FontSet.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/render/headless/HeadlessCanvas.h"
#include "platform/scene/FrameRunner.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dirty.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UIObject.h"

namespace {

using namespace Platform;

UI::RectTransform& Place(Scene& scene, const std::string& name, UI::Rect rect, SceneObject& parent) {
  auto& transform = UI::CreateUIObject(scene, name, &parent);
  transform.SetAnchors({0, 0}, {0, 0});
  transform.SetPivot({0, 0});
  transform.SetAnchoredPosition({rect.x, rect.y});
  transform.SetSizeDelta({rect.w, rect.h});
  return transform;
}

// 100 rounded cards (images), 100 labels on them, 100 buttons with their images: 300 widgets,
// in a 10 x 10 grid over a full-screen gradient.
void AddCards(Scene& scene, SceneObject& parent, float rowHeight) {
  for (int i = 0; i < 100; ++i) {
    float x = 12.0f + static_cast<float>(i % 10) * 106.0f;
    float y = 20.0f + static_cast<float>(i / 10) * rowHeight;
    auto& card = Place(scene, "Card" + std::to_string(i), {x, y, 100, 180}, parent);
    auto& cardImage = card.Object().AddComponent<UI::Image>();
    cardImage.SetColor(*UI::Color::FromHex("#F4F6FB"));
    cardImage.SetCornerRadius(16);
    auto& labelRect = Place(scene, "Label", {6, 90, 88, 84}, card.Object());
    auto& label = labelRect.Object().AddComponent<UI::RichTextLabel>();
    label.SetText("Mod <b>" + std::to_string(i + 1) + "</b> pack");
    label.SetFontSize(24);
    label.SetColor(*UI::Color::FromHex("#1F2937"));
    auto& buttonRect = Place(scene, "Button", {8, 10, 84, 60}, card.Object());
    auto& buttonImage = buttonRect.Object().AddComponent<UI::Image>();
    buttonImage.SetColor(*UI::Color::FromHex("#2EAD5B"));
    buttonRect.Object().AddComponent<UI::Button>();
  }
}

struct Screen300 {
  VirtualClock clock;
  std::unique_ptr<Scene> scene = std::make_unique<Scene>(clock);
  FrameRunner runner{*scene, clock};
  std::shared_ptr<Render::FontSet> fonts = std::make_shared<Render::FontSet>();
  Render::HeadlessCanvas canvas{1080, 1920, Render::RenderOptions{}, fonts};

  Screen300() {
    UI::Screen::Set(1080, 1920, 480);
    UI::TextMeasurer::Set(std::make_shared<Render::TtfTextMeasurer>(fonts));
    auto& root = UI::CreateUIObject(*scene, "Canvas");
    root.Object().AddComponent<UI::Canvas>();
    auto& backdrop = UI::CreateUIObject(*scene, "Backdrop", &root.Object());
    backdrop.Stretch();
    backdrop.Object().AddComponent<UI::Image>().SetGradient(*UI::Color::FromHex("#1B2A49"),
                                                            *UI::Color::FromHex("#0E1628"));
    AddCards(*scene, root.Object(), 188.0f);
    runner.Step();
  }

  ~Screen300() { UI::TextMeasurer::ResetToDefault(); }
};

void BM_FirstFrameColdCaches(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto screen = std::make_unique<Screen300>();
    state.ResumeTiming();
    screen->runner.Step();
    screen->canvas.Draw(*screen->scene);
    benchmark::DoNotOptimize(screen->canvas.GetRenderer().Stats().drawCalls);
    state.PauseTiming();
    screen.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstFrameColdCaches)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FullRedrawWarm(benchmark::State& state) {
  Screen300 screen;
  screen.canvas.Draw(*screen.scene);
  for (auto _ : state) {
    UI::Dirty::Mark();
    screen.runner.Step();
    screen.canvas.DrawIfDirty(*screen.scene);
  }
  const auto& stats = screen.canvas.GetRenderer().Stats();
  state.counters["widgets"] = stats.widgetsDrawn;
  state.counters["drawCalls"] = stats.drawCalls;
}
BENCHMARK(BM_FullRedrawWarm)->Unit(benchmark::kMillisecond);

void BM_FrameWithNothingChanged(benchmark::State& state) {
  Screen300 screen;
  screen.canvas.Draw(*screen.scene);
  std::uint64_t drawnBefore = screen.canvas.GetRenderer().Stats().framesDrawn;
  for (auto _ : state) {
    screen.runner.Step();
    screen.canvas.DrawIfDirty(*screen.scene);
  }
  state.counters["drawn"] = static_cast<double>(screen.canvas.GetRenderer().Stats().framesDrawn - drawnBefore);
}
BENCHMARK(BM_FrameWithNothingChanged)->Unit(benchmark::kMicrosecond);

// The 300 widgets in rows twice as far apart, in a full-screen scroll view (travel 1920).
struct List300 {
  VirtualClock clock;
  std::unique_ptr<Scene> scene = std::make_unique<Scene>(clock);
  FrameRunner runner{*scene, clock};
  std::shared_ptr<Render::FontSet> fonts = std::make_shared<Render::FontSet>();
  Render::HeadlessCanvas canvas{1080, 1920, Render::RenderOptions{}, fonts};
  UI::ScrollView* view = nullptr;

  List300() {
    UI::Screen::Set(1080, 1920, 480);
    UI::TextMeasurer::Set(std::make_shared<Render::TtfTextMeasurer>(fonts));
    auto& root = UI::CreateUIObject(*scene, "Canvas");
    root.Object().AddComponent<UI::Canvas>();
    auto& list = UI::CreateUIObject(*scene, "List", &root.Object());
    list.Stretch();
    list.Object().AddComponent<UI::Image>().SetGradient(*UI::Color::FromHex("#1B2A49"), *UI::Color::FromHex("#0E1628"));
    view = &list.Object().AddComponent<UI::ScrollView>();
    auto& content = UI::CreateUIObject(*scene, "Content", &list.Object());
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 3840});
    content.SetAnchoredPosition({0, 0});
    view->SetContent(content);
    auto& cards = Place(*scene, "Cards", {0, -3840, 1080, 3840}, content.Object());
    cards.SetAnchors({0, 1}, {0, 1});
    AddCards(*scene, cards.Object(), 376.0f);
    runner.Step();
    canvas.Draw(*scene);
  }

  ~List300() { UI::TextMeasurer::ResetToDefault(); }

  // A quick upward drag from the top, released: a fling of about a second over most of the list.
  void Fling() {
    view->SetVerticalNormalizedPosition(1.0f);
    view->BeginDrag();
    for (int i = 0; i < 4; ++i) {
      view->DragBy(40.0f);
      runner.Step();
    }
    view->EndDrag();
  }

  std::uint64_t Drawn() { return canvas.GetRenderer().Stats().framesDrawn; }
};

// Full redraws of the list at the positions a fling passes through, set by code each frame.
void BM_ListFullRedraw(benchmark::State& state) {
  List300 list;
  std::vector<float> path;
  list.Fling();
  while (list.view->IsMoving()) {
    list.runner.Step();
    path.push_back(list.view->VerticalNormalizedPosition());
  }
  std::size_t next = 0;
  for (auto _ : state) {
    list.view->SetVerticalNormalizedPosition(path[next++ % path.size()]);
    UI::Dirty::Mark();
    list.runner.Step();
    list.canvas.DrawIfDirty(*list.scene);
  }
  state.counters["widgets"] = list.canvas.GetRenderer().Stats().widgetsDrawn;
}
BENCHMARK(BM_ListFullRedraw)->Unit(benchmark::kMillisecond);

void BM_ListFlingFrame(benchmark::State& state) {
  List300 list;
  std::uint64_t frames = 0;
  std::uint64_t drawnBefore = list.Drawn();
  for (auto _ : state) {
    if (!list.view->IsMoving()) {
      state.PauseTiming();
      list.Fling();
      list.canvas.DrawIfDirty(*list.scene);
      drawnBefore = list.Drawn() - frames;
      state.ResumeTiming();
    }
    list.runner.Step();
    list.canvas.DrawIfDirty(*list.scene);
    ++frames;
  }
  state.counters["drawn"] = static_cast<double>(list.Drawn() - drawnBefore) / static_cast<double>(frames);
  state.counters["widgets"] = list.canvas.GetRenderer().Stats().widgetsDrawn;
}
BENCHMARK(BM_ListFlingFrame)->Unit(benchmark::kMillisecond);

void BM_ListAtRestAfterAFling(benchmark::State& state) {
  List300 list;
  list.Fling();
  list.runner.RunUntil([&] { return !list.scene->NextWakeTime().has_value(); }, 10.0);
  list.canvas.DrawIfDirty(*list.scene);
  std::uint64_t drawnBefore = list.Drawn();
  std::uint64_t wakeups = 0;
  for (auto _ : state) {
    list.runner.Step();
    list.canvas.DrawIfDirty(*list.scene);
    if (list.scene->NextWakeTime()) ++wakeups;
  }
  state.counters["drawn"] = static_cast<double>(list.Drawn() - drawnBefore);
  state.counters["wakeups"] = static_cast<double>(wakeups);
}
BENCHMARK(BM_ListAtRestAfterAFling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
