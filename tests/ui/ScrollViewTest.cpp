#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TestInput.h"
#include "support/UIFixture.h"

namespace {

using Platform::UI::RectTransform;
using Platform::UI::ScrollView;
using Platform::UI::TestInput;

// A 1000-unit-high viewport at y 400..1400 with 3000 units of top-anchored content.
class ScrollViewInput : public ::testing::Test, public Testing::UIFixture {
 protected:
  ScrollViewInput() {
    view = &TallList("scroll", {0, 400, 1080, 1000}, 3000, content);
  }

  float ContentTop() const { return content->WorldRect().Top(); }

  ScrollView* view = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollViewInput, NormalizedPositionIsOneAtTheTopAndZeroAtTheBottom) {
  runner.Step();
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f);
  EXPECT_FLOAT_EQ(ContentTop(), 1400.0f);

  const struct {
    float set, read, contentTop;
  } cases[] = {{0.0f, 0.0f, 3400.0f}, {0.5f, 0.5f, 2400.0f}, {1.0f, 1.0f, 1400.0f}, {-3.0f, 0.0f, 3400.0f},
               {7.0f, 1.0f, 1400.0f}};
  for (const auto& c : cases) {
    view->SetVerticalNormalizedPosition(c.set);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), c.read, 1e-5) << c.set;
    EXPECT_NEAR(ContentTop(), c.contentTop, 1e-2) << c.set;
  }
}

TEST_F(ScrollViewInput, TheWheelGlidesByItsSensitivityAndStopsAtTheEnds) {
  runner.Step();
  TestInput::Scroll(*view, -1);  // towards the bottom
  runner.RunFrames(2);
  float partway = view->VerticalNormalizedPosition();
  EXPECT_LT(partway, 1.0f);
  EXPECT_GT(partway, 1.0f - 120.0f / 2000.0f);
  runner.RunFor(1.0);
  EXPECT_FALSE(view->IsMoving());
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f - 120.0f / 2000.0f);

  // Trackpads send fractions of a notch; notches that come while it glides add up.
  TestInput::Scroll(*view, -0.25f);
  runner.Step();
  TestInput::Scroll(*view, -0.25f);
  runner.RunFor(1.0);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f - 180.0f / 2000.0f);

  TestInput::Scroll(*view, 5);
  runner.RunFor(1.0);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f);
  TestInput::Scroll(*view, -100);
  runner.RunFor(1.0);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollViewInput, DraggingMovesTheContentWithThePointerAndCancelsTheClick) {
  auto& item = Box("item", {0, -300, 1080, 200}, &content->Object());  // near the top of the content
  item.SetAnchors({0, 1}, {0, 1});
  item.Object().AddComponent<Platform::UI::Image>();
  int clicks = 0;
  item.Object().AddComponent<Platform::UI::Button>().OnClick().AddListener([&] { ++clicks; }).Release();
  runner.Step();

  Platform::UI::Vec2 start = TestInput::CenterOf(item);
  TestInput::Drag(start, start + Platform::UI::Vec2{0, 400});
  runner.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(ContentTop(), 1800.0f, 1e-2);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 1.0f - 400.0f / 2000.0f, 1e-5);

  // Now above the viewport (at 1500..1700), clipped: it takes no taps where it is.
  Platform::UI::Vec2 clipped = TestInput::CenterOf(item);
  EXPECT_NEAR(clipped.y, 1600.0f, 1e-2);
  TestInput::TapAt(clipped);
  runner.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Platform::UI::Input::Of(*scene).HitTest(clipped), nullptr);
}

TEST_F(ScrollViewInput, ContentThatFitsStaysAtTheTop) {
  content->SetSizeDelta({0, 600});
  view->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f);
  EXPECT_FLOAT_EQ(ContentTop(), 1400.0f);
  view->ScrollContentBy(250);
  EXPECT_FLOAT_EQ(ContentTop(), 1400.0f);
}

}  // namespace
