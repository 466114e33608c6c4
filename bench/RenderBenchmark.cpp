// Cost of one frame (update + full redraw) of a 300-widget screen in the software renderer at
// 1080 x 1920: the first frame with cold caches, later full redraws, and a frame in which
// nothing changed (which must draw nothing: see the "drawn" counter).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
    for (int i = 0; i < 100; ++i) {
      float x = 12.0f + static_cast<float>(i % 10) * 106.0f;
      float y = 20.0f + static_cast<float>(i / 10) * 188.0f;
      auto& card = Place(*scene, "Card" + std::to_string(i), {x, y, 100, 180}, root.Object());
      auto& cardImage = card.Object().AddComponent<UI::Image>();
      cardImage.SetColor(*UI::Color::FromHex("#F4F6FB"));
      cardImage.SetCornerRadius(16);
      auto& labelRect = Place(*scene, "Label", {6, 90, 88, 84}, card.Object());
      auto& label = labelRect.Object().AddComponent<UI::RichTextLabel>();
      label.SetText("Mod <b>" + std::to_string(i + 1) + "</b> pack");
      label.SetFontSize(24);
      label.SetColor(*UI::Color::FromHex("#1F2937"));
      auto& buttonRect = Place(*scene, "Button", {8, 10, 84, 60}, card.Object());
      auto& buttonImage = buttonRect.Object().AddComponent<UI::Image>();
      buttonImage.SetColor(*UI::Color::FromHex("#2EAD5B"));
      buttonRect.Object().AddComponent<UI::Button>();
    }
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

}  // namespace

BENCHMARK_MAIN();
