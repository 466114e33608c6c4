#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dirty.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Toggle.h"
#include "support/ExpectLog.h"
#include "support/UIFixture.h"

namespace {

using Platform::UI::Button;
using Platform::UI::CanvasGroup;
using Platform::UI::Image;
using Platform::UI::Input;
using Platform::UI::Rect;
using Platform::UI::TestInput;
using Platform::UI::Toggle;

class WidgetInput : public ::testing::Test, public Testing::UIFixture {
 protected:
  // A button with its image, counting its clicks under `name`.
  Button& MakeButton(const std::string& name, Rect rect, Platform::SceneObject* parent = nullptr) {
    auto& object = Box(name, rect, parent).Object();
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    button.OnClick().AddListener([this, name] { clicks.push_back(name); }).Release();
    return button;
  }

  std::vector<std::string> clicks;
};

TEST_F(WidgetInput, ATapClicksTheButtonOnce) {
  auto& button = MakeButton("ok", {100, 100, 200, 100});
  TestInput::Tap(button);
  runner.Step();
  EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
  runner.Step();
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(WidgetInput, ListenersRemovedDuringAClickDoNotRunInIt) {
  auto& button = MakeButton("b", {0, 0, 100, 100});
  Platform::Subscription second;
  Platform::Subscription first;
  first = button.OnClick().AddListener([&] {
    clicks.push_back("first");
    second.Reset();
    first.Reset();
  });
  second = button.OnClick().AddListener([&] { clicks.push_back("second"); });

  TestInput::Tap(button);
  runner.Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"b", "first"}));

  clicks.clear();
  TestInput::Tap(button);
  runner.Step();
  EXPECT_EQ(clicks, std::vector<std::string>{"b"});
}

TEST_F(WidgetInput, AClickNeedsPressAndReleaseOnTheSameButton) {
  auto& a = MakeButton("a", {0, 0, 100, 100});
  auto& b = MakeButton("b", {200, 0, 100, 100});
  Input& input = Input::Of(*scene);

  input.InjectPointerDown(TestInput::CenterOf(a));
  runner.Step();
  EXPECT_TRUE(a.IsPressed());
  EXPECT_EQ(a.TargetGraphic()->Tint(), Platform::UI::Selectable::kPressedTint);
  input.InjectPointerMove(TestInput::CenterOf(b));
  input.InjectPointerUp(TestInput::CenterOf(b));
  runner.Step();
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(a.IsPressed());
  EXPECT_EQ(a.TargetGraphic()->Tint(), Platform::UI::Color::White());

  input.InjectPointerDown(TestInput::CenterOf(b));
  runner.Step();
  input.InjectPointerUp(TestInput::CenterOf(b) + Platform::UI::Vec2{20, 0});
  runner.Step();
  EXPECT_EQ(clicks, std::vector<std::string>{"b"});
}

TEST_F(WidgetInput, APressShowsWhileHeldAndIsCancelledOnceThePointerLeaves) {
  auto& a = MakeButton("a", {0, 0, 300, 300});
  Input& input = Input::Of(*scene);
  input.InjectPointerDown({150, 150});
  input.InjectPointerMove({200, 200});  // still on it
  runner.Step();
  EXPECT_TRUE(a.IsPressed());
  input.InjectPointerMove({500, 200});  // off it
  runner.Step();
  EXPECT_FALSE(a.IsPressed());
  input.InjectPointerMove({150, 150});  // back: the press stays cancelled
  input.InjectPointerUp({150, 150});
  runner.Step();
  EXPECT_FALSE(a.IsPressed());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(WidgetInput, TheTopmostWidgetTakesThePress) {
  auto& below = MakeButton("below", {0, 0, 300, 300});
  MakeButton("above", {100, 100, 300, 300});
  TestInput::TapAt({200, 200});  // where both overlap: the later sibling is drawn on top
  TestInput::TapAt({50, 50});    // only the one below
  runner.Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));

  // A label on a button hands the press to the button; a backdrop over it blocks it.
  clicks.clear();
  auto& label = Box("label", {0, 0, 300, 300}, &below.Object()).Object().AddComponent<Platform::UI::RichTextLabel>();
  label.SetText("Press");
  TestInput::TapAt({50, 50});
  runner.Step();
  EXPECT_EQ(clicks, std::vector<std::string>{"below"});

  clicks.clear();
  Box("backdrop", {0, 0, 1080, 1920}).Object().AddComponent<Image>();
  TestInput::TapAt({50, 50});
  TestInput::TapAt({200, 200});
  runner.Step();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(WidgetInput, ACanvasGroupThatDoesNotBlockLetsPressesThrough) {
  MakeButton("under", {0, 0, 500, 500});
  auto& overlay = Box("overlay", {0, 0, 1080, 1920});
  overlay.Object().AddComponent<Image>();
  MakeButton("overlay button", {0, 0, 500, 500}, &overlay.Object());
  auto& group = overlay.Object().AddComponent<CanvasGroup>();

  const struct {
    bool blocks;
    const char* clicked;
  } cases[] = {{true, "overlay button"}, {false, "under"}};
  for (const auto& c : cases) {
    clicks.clear();
    group.SetBlocksRaycasts(c.blocks);
    TestInput::TapAt({250, 250});
    runner.Step();
    EXPECT_EQ(clicks, std::vector<std::string>{c.clicked}) << "blocks " << c.blocks;
  }
}

TEST_F(WidgetInput, InactiveAndNonInteractableButtonsDoNotClick) {
  auto& under = MakeButton("under", {0, 0, 500, 500});
  auto& top = MakeButton("top", {0, 0, 500, 500});

  top.Object().SetActive(false);
  TestInput::Tap(under);
  runner.Step();
  EXPECT_EQ(clicks, std::vector<std::string>{"under"});

  clicks.clear();
  top.Object().SetActive(true);
  top.SetInteractable(false);  // it still takes the press, so nothing below reacts
  TestInput::Tap(top);
  runner.Step();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(top.TargetGraphic()->Tint(), Platform::UI::Selectable::kDisabledTint);

  top.SetInteractable(true);
  auto& group = top.Object().AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  TestInput::Tap(top);
  runner.Step();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(WidgetInput, AThrowingClickListenerIsLoggedAndTheFrameGoesOn) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Click handler failed: no service"};
  Platform::LogCapture log;
  auto& button = MakeButton("b", {0, 0, 100, 100});
  button.OnClick().AddListener([] { throw std::runtime_error("no service"); }).Release();
  auto& other = MakeButton("other", {200, 0, 100, 100});
  TestInput::Tap(button);
  TestInput::Tap(other);
  runner.Step();
  EXPECT_EQ(clicks, (std::vector<std::string>{"b", "other"}));
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 1);
  EXPECT_EQ(log.CountStartingWith("Click handler failed: no service"), 1);
}

TEST_F(WidgetInput, ATapFlipsAToggleAndShowsItsCheckmark) {
  auto& object = Box("toggle", {0, 0, 100, 100}).Object();
  object.AddComponent<Image>();
  auto& toggle = object.AddComponent<Toggle>();
  auto& check = Box("check", {0, 0, 50, 50}, &object).Object();
  toggle.SetGraphicObject(&check);
  std::vector<bool> changes;
  toggle.OnValueChanged().AddListener([&](bool on) { changes.push_back(on); }).Release();

  TestInput::Tap(toggle);
  runner.Step();
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(check.ActiveSelf());

  toggle.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check.ActiveSelf());
  toggle.SetIsOn(true);  // unchanged: no event
  toggle.SetIsOn(false);
  EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

class BackKeyProbe : public Platform::Component {
 public:
  std::vector<bool> seen;

 protected:
  void OnFrame() override { seen.push_back(Input::Of(GetScene()).BackKeyDown()); }
};

TEST_F(WidgetInput, TheBackKeyIsDownOnlyInTheFrameItWasPressed) {
  auto& probe = Create("probe").AddComponent<BackKeyProbe>();
  runner.Step();
  TestInput::PressBack();
  runner.Step();
  runner.Step();
  EXPECT_EQ(probe.seen, (std::vector<bool>{false, true, false}));
}

TEST_F(WidgetInput, PointerPositionFollowsTheLastEventAndQueuedInputWakesTheLoop) {
  Input& input = Input::Of(*scene);
  runner.Step();
  EXPECT_FALSE(scene->NextWakeTime().has_value());
  input.InjectPointerMove({12, 34});
  EXPECT_TRUE(scene->NextWakeTime().has_value());
  runner.Step();
  EXPECT_EQ(input.PointerPosition(), (Platform::UI::Vec2{12, 34}));
}

TEST_F(WidgetInput, EveryVisibleChangeMarksTheUIDirty) {
  using Platform::UI::Dirty;
  auto& image = Box("img", {0, 0, 10, 10}).Object().AddComponent<Image>();
  runner.Step();
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"colour", [&] { image.SetColor({1, 0, 0, 1}); }},
      {"fill", [&] { image.SetFillAmount(0.5f); }},
      {"position", [&] { image.Transform().SetAnchoredPosition({5, 5}); }},
      {"deactivation", [&] { image.Object().SetActive(false); }},
      {"activation", [&] { image.Object().SetActive(true); }},
      {"screen", [&] { Platform::UI::Screen::Set(720, 1280, 320); }},
  };
  for (const auto& c : cases) {
    Dirty::Clear();
    c.change();
    EXPECT_TRUE(Dirty::IsDirty()) << c.what;
  }
}

}  // namespace
