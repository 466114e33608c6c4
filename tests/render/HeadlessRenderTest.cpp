#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/host/HeadlessHost.h"
#include "platform/render/headless/HeadlessCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestInput.h"
#include "render/SampleScene.h"
#include "support/SceneFixture.h"

namespace {

using Platform::Render::Pixel;
using Platform::UI::Color;
using Platform::UI::Rect;
using Platform::UI::Vec2;

bool Near(const Pixel& pixel, const Color& color, int tolerance = 6) {
  auto close = [&](std::uint8_t value, float channel) {
    return std::abs(static_cast<int>(value) - static_cast<int>(std::lround(channel * 255.0f))) <= tolerance;
  };
  return close(pixel.r, color.r) && close(pixel.g, color.g) && close(pixel.b, color.b);
}

std::string Describe(const Pixel& p) {
  return "rgb(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

class HeadlessRendering : public ::testing::Test {
 protected:
  HeadlessRendering() { Platform::UI::Screen::Reset(); }
  ~HeadlessRendering() override { Platform::UI::Screen::Reset(); }

  Pixel At(float x, float y) { return host.Canvas().PixelAt({x, y}); }

  // Pixels of `region` (step 2) for which `match` holds.
  int Count(Rect region, const std::function<bool(const Pixel&)>& match) {
    int count = 0;
    for (float y = region.y; y < region.Top(); y += 2) {
      for (float x = region.x; x < region.Right(); x += 2) count += match(At(x, y)) ? 1 : 0;
    }
    return count;
  }

  std::string Shot(const char* name) { return std::string(LW_TEST_OUTPUT_DIR) + "/" + name; }

  Testing::SceneFixture fixture;
  Platform::Host::HeadlessHost host{*fixture.scene, fixture.clock};
  Testing::SampleScene sample{*fixture.scene};
};

TEST_F(HeadlessRendering, TheSampleScreenDrawsItsPanelsTextAndClipping) {
  host.RunFrames(1);
  ASSERT_TRUE(host.Screenshot(Shot("sample.png")));

  const struct {
    const char* what;
    Vec2 at;
    const char* color;
  } spots[] = {
      {"header", {30, 1900}, Testing::SampleScene::kHeader},
      {"card", {100, 1130}, Testing::SampleScene::kCard},
      {"install button", {180, 900}, Testing::SampleScene::kButton},
      {"filled part of the bar", {348, 800}, Testing::SampleScene::kFill},
      {"empty part of the bar", {900, 800}, Testing::SampleScene::kTrack},
      {"scroll view background", {1000, 130}, Testing::SampleScene::kScrollBack},
  };
  for (const auto& spot : spots) {
    Pixel pixel = At(spot.at.x, spot.at.y);
    EXPECT_TRUE(Near(pixel, Testing::Hex(spot.color))) << spot.what << ": " << Describe(pixel);
  }

  // Rounded corners let the backdrop show through at the very corner of the card.
  EXPECT_FALSE(Near(At(61, 1101), Testing::Hex(Testing::SampleScene::kCard)));
  // The checkerboard picture shows both of its reds.
  EXPECT_TRUE(Near(At(770, 1270), Color{240 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1}) ||
              Near(At(770, 1270), Color{200 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1}));

  auto light = [](const Pixel& p) { return p.r > 150 && p.g > 150 && p.b > 150; };
  auto linkBlue = [](const Pixel& p) { return p.b > 180 && p.r < 120; };
  EXPECT_GT(Count({100, 1400, 600, 220}, linkBlue), 50) << "link text in the card";
  EXPECT_GT(Count({240, 900, 600, 80}, light), 200) << "button caption";
  EXPECT_GT(Count({90, 400, 900, 300}, light), 300) << "scroll text inside the viewport";
  // The long text runs on below the viewport, but is clipped there.
  EXPECT_EQ(Count({0, 0, 1080, 116}, light), 0) << "scroll text below the viewport";
}

TEST_F(HeadlessRendering, ATapRedrawsOnlyWhenSomethingChanged) {
  auto& canvas = host.Canvas();
  host.RunFrames(1);
  canvas.Draw(*fixture.scene);
  EXPECT_FALSE(canvas.DrawIfDirty(*fixture.scene)) << "nothing changed";

  Platform::UI::TestInput::Tap(*sample.installButton);
  host.RunFrames(1);
  EXPECT_EQ(sample.installClicks, 1);
  EXPECT_TRUE(canvas.DrawIfDirty(*fixture.scene));
  EXPECT_TRUE(Near(At(180, 900), Testing::Hex(Testing::SampleScene::kButtonDone)));
  EXPECT_FALSE(canvas.DrawIfDirty(*fixture.scene));
}

TEST_F(HeadlessRendering, ATapOnTheLinkWordsFindsTheLinkWithRealFonts) {
  host.RunFrames(1);
  const auto& label = *sample.cardText;
  Rect rect = label.Transform().WorldRect();
  for (const auto& piece : label.Layout().Pieces()) {
    if (piece.link < 0) continue;
    Vec2 center{rect.x + piece.x + piece.width / 2, rect.Top() - piece.top - piece.lineHeight / 2};
    ASSERT_TRUE(label.FindLinkAt(center).has_value()) << piece.text;
    EXPECT_EQ(label.LinkId(*label.FindLinkAt(center)), piece.link == 0 ? "policy" : "email");
  }
  EXPECT_FALSE(label.FindLinkAt({rect.x + 5, rect.Top() - 5}).has_value());
}

TEST_F(HeadlessRendering, ScrollingMovesTheDrawnText) {
  host.RunFrames(1);
  host.Canvas().Draw(*fixture.scene);
  auto light = [](const Pixel& p) { return p.r > 150 && p.g > 150 && p.b > 150; };
  int before = Count({90, 600, 900, 120}, light);
  sample.scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_TRUE(host.Canvas().DrawIfDirty(*fixture.scene));
  ASSERT_TRUE(host.Screenshot(Shot("sample-scrolled.png")));
  EXPECT_NE(Count({90, 600, 900, 120}, light), before);
}

}  // namespace
