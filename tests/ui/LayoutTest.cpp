#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "support/UIFixture.h"

namespace {

using Platform::UI::Rect;
using Platform::UI::RectTransform;
using Platform::UI::Screen;
using Platform::UI::Vec2;
using Platform::UI::Vec3;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.w, expected.w, 1e-3);
  EXPECT_NEAR(actual.h, expected.h, 1e-3);
}

struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Rect expected;
};

class RectLayout : public ::testing::Test, public Testing::UIFixture {};

TEST_F(RectLayout, AnchorsPivotAndOffsetsPlaceTheRectInsideTheCanvas) {
  const AnchorCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910, 100, 100}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {10, 20, 1040, 1860}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {50, -60}, {200, 100}, {50, 1760, 200, 100}},
      {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 50}, {770, 10, 300, 50}},
      {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-100, 80}, {50, 920, 980, 80}},
      {"top quarter", {0, 0.75f}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 1440, 1080, 480}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& rect = Platform::UI::CreateUIObject(*scene, c.name, &canvas->Object());
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.position);
    rect.SetSizeDelta(c.sizeDelta);
    ExpectRect(rect.WorldRect(), c.expected);
  }
}

TEST_F(RectLayout, ChildRectsFollowTheirParentWhenItMovesOrTheScreenChanges) {
  auto& parent = Box("parent", {100, 200, 400, 300});
  auto& child = Platform::UI::CreateUIObject(*scene, "child", &parent.Object());
  child.Stretch();
  child.SetOffsetMin({10, 10});
  child.SetOffsetMax({-10, -10});
  ExpectRect(child.WorldRect(), {110, 210, 380, 280});

  parent.SetAnchoredPosition({0, 0});
  ExpectRect(child.WorldRect(), {10, 10, 380, 280});

  auto& topRight = Platform::UI::CreateUIObject(*scene, "corner", &canvas->Object());
  topRight.SetAnchors({1, 1}, {1, 1});
  topRight.SetPivot({1, 1});
  Screen::Set(540, 960, 240);  // half the pixels: the canvas stays 1080 x 1920 units
  ExpectRect(topRight.WorldRect(), {980, 1820, 100, 100});
  ExpectRect(topRight.ScreenRect(), {490, 910, 50, 50});
}

TEST_F(RectLayout, OffsetsAndLocalPositionAreViewsOfAnchoredPositionAndSize) {
  auto& rect = Platform::UI::CreateUIObject(*scene, "r", &canvas->Object());
  rect.SetPivot({0.25f, 0.75f});
  rect.SetOffsetMin({-20, -30});
  rect.SetOffsetMax({60, 10});
  EXPECT_EQ(rect.OffsetMin(), (Vec2{-20, -30}));
  EXPECT_EQ(rect.OffsetMax(), (Vec2{60, 10}));
  EXPECT_EQ(rect.SizeDelta(), (Vec2{80, 40}));

  rect.SetLocalPosition({7, 8, 9});
  EXPECT_EQ(rect.AnchoredPosition(), (Vec2{7, 8}));
  EXPECT_EQ(rect.LocalPosition(), (Vec3{7, 8, 9}));
  rect.SetAnchoredPosition({1, 2});
  EXPECT_EQ(rect.LocalPosition(), (Vec3{1, 2, 9}));
}

struct ScaleCase {
  int width, height;
  float scale;
};

TEST_F(RectLayout, CanvasScalesByMatchingWidthAndHeightHalfway) {
  const ScaleCase cases[] = {
      {1080, 1920, 1.0f}, {540, 960, 0.5f}, {2160, 3840, 2.0f}, {1080, 1080, 0.75f}, {720, 1920, 0.8165f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::Set(c.width, c.height, 320);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-3);
    Rect full = RectTransform::Of(canvas->Object()).WorldRect();
    EXPECT_NEAR(full.w * c.scale, static_cast<float>(c.width), 0.01);
    EXPECT_NEAR(full.h * c.scale, static_cast<float>(c.height), 0.01);
  }
}

TEST(ColorHex, ParsesSixAndEightDigitsAndRefusesTheRest) {
  using Platform::UI::Color;
  EXPECT_EQ(Color::FromHex("#FF0000"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Color::FromHex("00ff0080")->a, 128.0f / 255.0f);
  for (const char* bad : {"", "#", "#FFF", "#GG0000", "#FF00001", "red"}) {
    EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
  }
}

class ImageLook : public ::testing::Test, public Testing::UIFixture {};

TEST_F(ImageLook, SetAlphaKeepsRedGreenBlue) {
  auto& image = Box("img", {0, 0, 10, 10}).Object().AddComponent<Platform::UI::Image>();
  image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  image.SetAlpha(0.25f);
  EXPECT_EQ(image.Color(), (Platform::UI::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(ImageLook, FillAmountIsKeptAsSetAndClampedOnlyForDrawing) {
  auto& image = Box("bar", {0, 0, 10, 10}).Object().AddComponent<Platform::UI::Image>();
  image.SetType(Platform::UI::Image::Type::Filled);
  const struct {
    float set, drawn;
  } cases[] = {{0.9f, 0.9f}, {1.0167f, 1.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}, {NAN, 0.0f}};
  for (const auto& c : cases) {
    image.SetFillAmount(c.set);
    if (!std::isnan(c.set)) {
      EXPECT_EQ(image.FillAmount(), c.set);
    }
    EXPECT_EQ(image.DrawnFillAmount(), c.drawn) << c.set;
  }
}

}  // namespace
