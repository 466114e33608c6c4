#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Toggle.h"
#include "support/UIFixture.h"

namespace {

using Platform::UI::Button;
using Platform::UI::FocusNavigator;
using Platform::UI::Input;
using Platform::UI::Key;
using Platform::UI::Rect;
using Platform::UI::TestInput;

class KeyboardFocus : public ::testing::Test, public Testing::UIFixture {
 protected:
  Button& MakeButton(const std::string& name, Rect rect, Platform::SceneObject* parent = nullptr) {
    auto& object = Box(name, rect, parent).Object();
    object.AddComponent<Platform::UI::Image>();
    auto& button = object.AddComponent<Button>();
    button.OnClick().AddListener([this, name] { clicks.push_back(name); }).Release();
    return button;
  }

  void Press(Key key, bool shift = false) {
    Input::Of(*scene).InjectKey(key, shift);
    runner.Step();
  }

  std::string FocusedName() {
    auto* focused = FocusNavigator::Of(*scene).Focused();
    return focused ? focused->Name() : "";
  }

  // The names focus visits on `count` presses of `key`.
  std::vector<std::string> Walk(Key key, int count, bool shift = false) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      Press(key, shift);
      names.push_back(FocusedName());
    }
    return names;
  }

  std::vector<std::string> clicks;
};

TEST_F(KeyboardFocus, TabWalksTheWidgetsInReadingOrderAndShiftTabWalksBack) {
  // Made out of order on purpose: rows from the top, each row from the left.
  MakeButton("bottom", {100, 200, 300, 100});
  MakeButton("top right", {600, 1500, 300, 100});
  MakeButton("top left", {100, 1480, 300, 140});  // a little taller, same row
  MakeButton("middle", {100, 900, 300, 100});
  auto& off = MakeButton("inactive", {100, 700, 300, 100});
  off.Object().SetActive(false);
  MakeButton("disabled", {600, 700, 300, 100}).SetInteractable(false);
  auto& toggleObject = Box("toggle", {600, 900, 100, 100}).Object();
  toggleObject.AddComponent<Platform::UI::Image>();
  toggleObject.AddComponent<Platform::UI::Toggle>();
  runner.Step();

  EXPECT_EQ(Walk(Key::Tab, 6), (std::vector<std::string>{"top left", "top right", "middle", "toggle", "bottom",
                                                         "top left"}));
  const struct {
    Key key;
    bool shift;
    std::vector<std::string> visits;
  } cases[] = {
      {Key::Tab, true, {"bottom", "toggle", "middle"}},  // from "top left", wrapping
      {Key::Down, false, {"toggle", "bottom", "top left"}},
      {Key::Right, false, {"top right", "middle"}},
      {Key::Up, false, {"top right", "top left"}},
      {Key::Left, false, {"bottom"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Walk(c.key, static_cast<int>(c.visits.size()), c.shift), c.visits);
}

TEST_F(KeyboardFocus, EnterAndSpacePressTheFocusedWidgetAsATapWould) {
  MakeButton("first", {100, 1500, 300, 100});
  MakeButton("second", {100, 1000, 300, 100});
  auto& toggleObject = Box("toggle", {100, 500, 100, 100}).Object();
  toggleObject.AddComponent<Platform::UI::Image>();
  auto& toggle = toggleObject.AddComponent<Platform::UI::Toggle>();
  runner.Step();

  Press(Key::Enter);  // nothing focused: nothing pressed
  EXPECT_TRUE(clicks.empty());
  Press(Key::Tab);
  Press(Key::Tab);
  Press(Key::Enter);
  Press(Key::Space);
  EXPECT_EQ(clicks, (std::vector<std::string>{"second", "second"}));
  Press(Key::Tab);
  Press(Key::Space);
  EXPECT_FALSE(toggle.IsOn());
}

TEST_F(KeyboardFocus, TheRingFramesTheFocusedWidgetAndAPointerPressTakesItAway) {
  auto& button = MakeButton("only", {100, 1500, 300, 100});
  runner.Step();
  EXPECT_EQ(FocusNavigator::Of(*scene).Ring(), nullptr);  // nothing extra before a key
  Press(Key::Tab);
  auto* ring = FocusNavigator::Of(*scene).Ring();
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->IsShown());
  EXPECT_EQ(ring->Framed(), Platform::UI::RectTransform::Of(button.Object()).ScreenRect());
  // The ring follows a widget that moves.
  Platform::UI::RectTransform::Of(button.Object()).SetAnchoredPosition({150, 1400});
  runner.Step();
  EXPECT_EQ(ring->Framed(), Platform::UI::RectTransform::Of(button.Object()).ScreenRect());

  TestInput::TapAt({900, 100});
  runner.Step();
  EXPECT_FALSE(ring->IsShown());
  EXPECT_EQ(FocusedName(), "");
  EXPECT_EQ(scene->NextWakeTime(), std::nullopt);
}

TEST_F(KeyboardFocus, NothingBeneathAFullScreenBackdropIsReachableAndFocusUnderAnOpeningPopupIsDropped) {
  MakeButton("screen button", {100, 1500, 300, 100});
  MakeButton("another", {100, 1000, 300, 100});
  runner.Step();
  Press(Key::Tab);
  ASSERT_EQ(FocusedName(), "screen button");

  auto& popup = Box("popup", {0, 0, 1080, 1920});
  popup.Object().AddComponent<Platform::UI::Image>();  // the backdrop takes every press
  MakeButton("popup ok", {400, 800, 300, 100}, &popup.Object());
  runner.Step();
  EXPECT_EQ(FocusedName(), "");
  EXPECT_FALSE(FocusNavigator::Of(*scene).Ring()->IsShown());
  EXPECT_EQ(Walk(Key::Tab, 3), (std::vector<std::string>{"popup ok", "popup ok", "popup ok"}));
  Press(Key::Enter);
  EXPECT_EQ(clicks, std::vector<std::string>{"popup ok"});

  // A backdrop that lets presses through (a page fading out) hides nothing; one that does
  // not cover the whole screen hides nothing either.
  const struct {
    const char* how;
    bool blocks;
    Rect rect;
  } cases[] = {{"lets presses through", false, {0, 0, 1080, 1920}}, {"partial", true, {0, 0, 1080, 1200}}};
  auto& group = popup.Object().AddComponent<Platform::UI::CanvasGroup>();
  for (const auto& c : cases) {
    group.SetBlocksRaycasts(c.blocks);
    popup.SetAnchoredPosition({c.rect.x, c.rect.y});
    popup.SetSizeDelta({c.rect.w, c.rect.h});
    runner.Step();
    std::vector<std::string> names;
    for (auto* object : FocusNavigator::Of(*scene).Reachable()) names.push_back(object->Name());
    std::vector<std::string> expected{"screen button", "another"};
    if (c.blocks) expected.push_back("popup ok");
    EXPECT_EQ(names, expected) << c.how;
  }
}

// A list of 12 rows of 200 units in a 1000-unit viewport, between a header and a footer button.
class KeyboardScrolling : public KeyboardFocus {
 protected:
  KeyboardScrolling() {
    MakeButton("header", {100, 1600, 300, 100});
    auto& viewRect = Box("list", {0, 400, 1080, 1000});
    viewRect.Object().AddComponent<Platform::UI::Image>();
    view = &viewRect.Object().AddComponent<Platform::UI::ScrollView>();
    auto& content = Platform::UI::CreateUIObject(*scene, "content", &viewRect.Object());
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 2400});
    view->SetContent(content);
    for (int i = 0; i < 12; ++i) {
      auto& row = MakeButton("row " + std::to_string(i), {0, -200.0f * static_cast<float>(i + 1), 1080, 190},
                             &content.Object());
      Platform::UI::RectTransform::Of(row.Object()).SetAnchors({0, 1}, {0, 1});
    }
    MakeButton("footer", {100, 100, 300, 100});
    runner.Step();
  }

  void Settle() { runner.RunFor(1.0); }

  Platform::UI::ScrollView* view = nullptr;
};

TEST_F(KeyboardScrolling, AListComesRightAfterItsPlaceAndTabbingIntoItScrollsTheFocusedRowIntoView) {
  std::vector<std::string> names;
  for (auto* object : FocusNavigator::Of(*scene).Reachable()) names.push_back(object->Name());
  std::vector<std::string> expected{"header", "list"};
  for (int i = 0; i < 12; ++i) expected.push_back("row " + std::to_string(i));
  expected.push_back("footer");
  EXPECT_EQ(names, expected);

  for (int i = 0; i < 2 + 8; ++i) Press(Key::Tab);
  ASSERT_EQ(FocusedName(), "row 7");
  Settle();
  auto* row = scene->FindObject("row 7");
  Rect rowRect = Platform::UI::RectTransform::Of(*row).WorldRect();
  Rect viewRect = view->Viewport()->WorldRect();
  EXPECT_NEAR(rowRect.Bottom(), viewRect.Bottom(), 0.5f);  // scrolled the least way
  // The order stays the content's own order while it scrolls.
  Press(Key::Tab, true);
  EXPECT_EQ(FocusedName(), "row 6");
}

TEST_F(KeyboardScrolling, PageKeysHomeAndEndScrollTheFocusedList) {
  Press(Key::Tab);
  Press(Key::Tab);
  ASSERT_EQ(FocusedName(), "list");
  const struct {
    Key key;
    float position;
  } cases[] = {{Key::PageDown, 1.0f - 850.0f / 1400.0f}, {Key::PageDown, 0.0f}, {Key::PageUp, 850.0f / 1400.0f},
               {Key::Home, 1.0f}, {Key::End, 0.0f}};
  for (const auto& c : cases) {
    Press(c.key);
    Settle();
    EXPECT_NEAR(view->VerticalNormalizedPosition(), c.position, 1e-5) << static_cast<int>(c.key);
  }
  // With the focus on a row, the row's list scrolls.
  Press(Key::Tab);
  Settle();
  Press(Key::Home);
  Settle();
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
