#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "platform/host/HeadlessHost.h"
#include "platform/log/LogCapture.h"
#include "platform/render/FontSet.h"
#include "platform/render/PngCodec.h"
#include "platform/render/RenderOptions.h"
#include "platform/render/Renderer.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollIndicator.h"
#include "platform/ui/UIObject.h"
#include "platform/render/headless/HeadlessCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestInput.h"
#include "platform/host/SampleScene.h"
#include "support/ExpectLog.h"
#include "support/SceneFixture.h"

namespace {

using Platform::Render::Pixel;
using Platform::UI::Color;
using Platform::UI::Rect;
using Platform::UI::Vec2;

// Compares with a colour whose channels run from 0 to 1 and ignores alpha. A channel of 0.5 rounds
// to 128, so values from 122 to 134 pass with the default tolerance.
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
  // Screen keeps its state between objects, so it is reset at both ends of a test. This body runs
  // after the members below, the host among them, have been built.
  HeadlessRendering() { Platform::UI::Screen::Reset(); }
  ~HeadlessRendering() override { Platform::UI::Screen::Reset(); }

  // Takes canvas coordinates, in which y grows upwards: the header is found at y 1900 of 1920.
  Pixel At(float x, float y) { return host.Canvas().PixelAt({x, y}); }

  // Pixels of `region` (step 2) for which `match` holds.
  int Count(Rect region, const std::function<bool(const Pixel&)>& match) {
    // Every second pixel both ways, so about a quarter of the area: a region of 600 x 220 gives
    // 300 x 110 samples. The right and top edges do not belong to it.
    int count = 0;
    for (float y = region.y; y < region.Top(); y += 2) {
      for (float x = region.x; x < region.Right(); x += 2) count += match(At(x, y)) ? 1 : 0;
    }
    return count;
  }

  std::string Shot(const char* name) { return std::string(LW_TEST_OUTPUT_DIR) + "/" + name; }

  // The host and the sample refer to the fixture's scene, so the fixture must be declared first;
  // it is then built before them and destroyed after them.
  Testing::SceneFixture fixture;
  Platform::Host::HeadlessHost host{*fixture.scene, fixture.clock};
  Platform::Host::SampleScene sample{*fixture.scene};
};

TEST_F(HeadlessRendering, TheSampleScreenDrawsItsPanelsTextAndClipping) {
  host.RunFrames(1);
  ASSERT_TRUE(host.Screenshot(Shot("sample.png")));

  const struct {
    const char* what;
    Vec2 at;
    const char* color;
  } spots[] = {
      {"header", {30, 1900}, Platform::Host::SampleScene::kHeader},
      {"card", {100, 1130}, Platform::Host::SampleScene::kCard},
      {"install button", {180, 900}, Platform::Host::SampleScene::kButton},
      {"filled part of the bar", {348, 800}, Platform::Host::SampleScene::kFill},
      {"empty part of the bar", {900, 800}, Platform::Host::SampleScene::kTrack},
      {"scroll view background", {1000, 130}, Platform::Host::SampleScene::kScrollBack},
  };
  for (const auto& spot : spots) {
    // Canvas contents are read after the screenshot above, so the picture on disk shows what a
    // failing spot saw.
    Pixel pixel = At(spot.at.x, spot.at.y);
    EXPECT_TRUE(Near(pixel, Platform::Host::Hex(spot.color))) << spot.what << ": " << Describe(pixel);
  }

  // Rounded corners let the backdrop show through at the very corner of the card.
  EXPECT_FALSE(Near(At(61, 1101), Platform::Host::Hex(Platform::Host::SampleScene::kCard)));
  // The checkerboard picture shows both of its reds.
  EXPECT_TRUE(Near(At(770, 1270), Color{240 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1}) ||
              Near(At(770, 1270), Color{200 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1}));

  // Text is counted rather than compared, since smoothed letter edges have many shades. The limits
  // are low enough to leave room for different fonts.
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
  // A full draw whatever the state, after which nothing is left to redraw; the check below starts
  // from there.
  canvas.Draw(*fixture.scene);
  EXPECT_FALSE(canvas.DrawIfDirty(*fixture.scene)) << "nothing changed";

  Platform::UI::TestInput::Tap(*sample.installButton);
  host.RunFrames(1);
  EXPECT_EQ(sample.installClicks, 1);
  // Draws because the tap changed the button, and returns true for it. The second call finds the
  // change already drawn.
  EXPECT_TRUE(canvas.DrawIfDirty(*fixture.scene));
  EXPECT_TRUE(Near(At(180, 900), Platform::Host::Hex(Platform::Host::SampleScene::kButtonDone)));
  EXPECT_FALSE(canvas.DrawIfDirty(*fixture.scene));
}

TEST_F(HeadlessRendering, TheFocusRingAndTheScrollIndicatorAreDrawnAndGoneOnceDone) {
  using Platform::UI::FocusRing;
  using Platform::UI::Input;
  auto& focus = Platform::UI::FocusNavigator::Of(*fixture.scene);
  host.DrawEachFrame(true);
  host.RunFrames(1);
  // Tab moves the focus one step a frame. The limit of 10 ends the loop if the button is never
  // reached, and the ASSERT then reports it.
  for (int i = 0; i < 10 && focus.Focused() != &sample.installButton->Object(); ++i) {
    Input::Of(*fixture.scene).InjectKey(Platform::UI::Key::Tab);
    host.RunFrames(1);
  }
  ASSERT_EQ(focus.Focused(), &sample.installButton->Object());
  Rect button = Platform::UI::RectTransform::Of(sample.installButton->Object()).ScreenRect();
  // The middle of the ring's left side: out from the button's edge by the gap and then by half the
  // ring's thickness.
  float ringX = button.x - FocusRing::kGap - FocusRing::kThickness / 2;
  EXPECT_TRUE(Near(At(ringX, button.Center().y), FocusRing::kColor)) << Describe(At(ringX, button.Center().y));

  // The wheel over the scroll view: its indicator shows at the right edge, then fades away.
  Vec2 indicator{1020 - Platform::UI::ScrollIndicator::kInset - Platform::UI::ScrollIndicator::kThickness / 2, 700};
  Color back = Platform::Host::Hex(Platform::Host::SampleScene::kScrollBack);
  // Makes sure that the spot shows plain background first, so that the change after scrolling is
  // the indicator's doing.
  EXPECT_TRUE(Near(At(indicator.x, indicator.y), back));
  Platform::UI::TestInput::Scroll(*sample.scroll, -0.5f);
  host.RunFrames(3);
  ASSERT_TRUE(host.Screenshot(Shot("focus_and_indicator.png")));
  EXPECT_FALSE(Near(At(indicator.x, indicator.y), back)) << Describe(At(indicator.x, indicator.y));
  // Enough frames for the indicator to fade out completely.
  host.RunFrames(120);
  EXPECT_TRUE(Near(At(indicator.x, indicator.y), back)) << Describe(At(indicator.x, indicator.y));
  EXPECT_TRUE(Near(At(ringX, button.Center().y), FocusRing::kColor));  // the keyboard focus stays
}

// A label tweened in size makes a new text texture every draw; the caches stay bounded.
TEST_F(HeadlessRendering, TexturesOfALabelChangingSizeEveryDrawStayWithinTheBudgets) {
  host.RunFrames(1);
  auto& canvas = host.Canvas();
  auto& transform = sample.cardText->Transform();
  const Vec2 size = transform.SizeDelta();
  // Everything the renderer caches counts towards cachedBytes, so the limit is the sum of the
  // three budgets.
  constexpr std::size_t kBudgets = Platform::Render::TextCache::kBudgetBytes +
                                   Platform::Render::ShapeCache::kBudgetBytes +
                                   Platform::Render::TextureCache::kBudgetBytes;
  std::size_t most = 0;
  for (int draw = 0; draw < 150; ++draw) {
    // Two units narrower each time, down to 298 less at the last draw, so no draw can use the
    // texture of an earlier one.
    transform.SetSizeDelta({size.x - static_cast<float>(draw) * 2.0f, size.y});
    canvas.Draw(*fixture.scene);
    // The peak is kept, because a cache that overran its budget and shrank again would look fine
    // at the end.
    most = std::max(most, canvas.GetRenderer().Stats().cachedBytes);
  }
  EXPECT_LE(most, kBudgets);
  // Without this lower bound the test would also pass if hardly anything had been cached.
  EXPECT_GT(most, Platform::Render::TextCache::kBudgetBytes / 2) << "the looks did fill the text budget";
}

// Sizes beyond the open-font bound close the least recently used; text whose size was closed
// measures and draws as before once it is needed again.
TEST_F(HeadlessRendering, TextDrawsTheSameAfterItsFontSizeWasClosedForOthers) {
  host.RunFrames(1);
  // One font set shared by the measurer and both canvases, so that sizes opened by measuring push
  // out those the drawing used.
  auto fonts = std::make_shared<Platform::Render::FontSet>();
  ASSERT_TRUE(fonts->Available());
  Platform::Render::TtfTextMeasurer measurer(fonts);
  const float widthBefore = measurer.Width("Loomwing", 27, true);
  Platform::Render::HeadlessCanvas first(1080, 1920, {}, fonts);
  first.Draw(*fixture.scene);

  // Asks for three times as many sizes as may be open at once, which closes the fonts used for the
  // width and the first picture. The bound is checked after every step, not just at the end.
  for (int size = 60; size < 60 + 3 * static_cast<int>(Platform::Render::FontSet::kOpenSizes); ++size) {
    EXPECT_GT(measurer.Width("Wg", static_cast<float>(size), size % 2 == 0), 0.0f);
    EXPECT_LE(fonts->OpenFonts(), Platform::Render::FontSet::kOpenSizes);
  }
  // An exact comparison of floats is right here: the same font opened again at the same size must
  // give the same width.
  EXPECT_EQ(measurer.Width("Loomwing", 27, true), widthBefore);
  Platform::Render::HeadlessCanvas again(1080, 1920, {}, fonts);  // its text is drawn anew
  again.Draw(*fixture.scene);
  const Rect text = sample.cardText->Transform().WorldRect();
  // The rectangle's lower left corner stands for the background; a pixel that differs from it
  // counts as ink.
  const Pixel background = first.PixelAt({text.x, text.y});
  int differing = 0;
  int inked = 0;
  for (float y = text.y; y < text.Top(); y += 1) {
    for (float x = text.x; x < text.Right(); x += 1) {
      const Pixel a = first.PixelAt({x, y});
      const Pixel b = again.PixelAt({x, y});
      differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
      inked += a.r != background.r || a.g != background.g || a.b != background.b ? 1 : 0;
    }
  }
  // Two blank areas would be equal too, so the text must be seen to be there before equality means
  // anything.
  EXPECT_GT(inked, 100) << "the card's text is drawn";
  EXPECT_EQ(differing, 0);
}

TEST_F(HeadlessRendering, ATapOnTheLinkWordsFindsTheLinkWithRealFonts) {
  // A frame has to run first, because the pieces read below come from the label's layout.
  host.RunFrames(1);
  const auto& label = *sample.cardText;
  Rect rect = label.Transform().WorldRect();
  for (const auto& piece : label.Layout().Pieces()) {
    if (piece.link < 0) continue;
    Vec2 center{rect.x + piece.x + piece.width / 2, rect.Top() - piece.top - piece.lineHeight / 2};
    ASSERT_TRUE(label.FindLinkAt(center).has_value()) << piece.text;
    EXPECT_EQ(label.LinkId(*label.FindLinkAt(center)), piece.link == 0 ? "policy" : "email");
  }
  // Five units in from the upper left corner are ordinary words, which must not answer as a link.
  EXPECT_FALSE(label.FindLinkAt({rect.x + 5, rect.Top() - 5}).has_value());
}

// Text blended line by line straight onto a canvas the renderer owns looks exactly as text
// drawn through one texture per label (what other canvases get): plain, tinted and faded,
// underlined links, and clipped by a scroll view.
TEST_F(HeadlessRendering, TextDrawnStraightOntoTheCanvasLooksAsTextDrawnThroughATexture) {
  // A colour and half opacity together, so that rounding in either way of blending would show.
  sample.cardText->SetTint(Color{1.0f, 0.8f, 0.6f, 0.5f});
  host.RunFrames(1);
  auto fonts = std::make_shared<Platform::Render::FontSet>();
  SDL_Surface* drawn[2] = {};
  for (bool straight : {true, false}) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    {
      // Given the surface, the renderer may blend text straight into its pixels; given null, it
      // goes through textures. It lives in a scope of its own because its textures belong to the
      // SDL renderer, which must outlast it.
      Platform::Render::Renderer renderer(software, {}, fonts, straight ? surface : nullptr);
      renderer.Draw(*fixture.scene);
      // SDL may hold drawing commands back in a batch; the flush carries them out before the
      // pixels are read.
      SDL_RenderFlush(software);
    }
    SDL_DestroyRenderer(software);
    // The surface was created here and not by the SDL renderer, so it survives that renderer's
    // destruction and is freed at the end of the test.
    drawn[straight ? 0 : 1] = surface;
  }
  int differing = 0;
  for (int y = 0; y < 1920; ++y) {
    // Rows are found by the pitch, as a row in memory may be longer than its 1080 pixels.
    const auto* a = static_cast<const std::uint8_t*>(drawn[0]->pixels) + y * drawn[0]->pitch;
    const auto* b = static_cast<const std::uint8_t*>(drawn[1]->pixels) + y * drawn[1]->pitch;
    // Four bytes a pixel, so alpha is compared along with the colours.
    for (int x = 0; x < 1080 * 4; ++x) differing += a[x] != b[x] ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
  SDL_FreeSurface(drawn[0]);
  SDL_FreeSurface(drawn[1]);
}

TEST_F(HeadlessRendering, ScrollingMovesTheDrawnText) {
  host.RunFrames(1);
  // Draws the starting position, which gives the count to compare with and leaves the canvas with
  // nothing to redraw.
  host.Canvas().Draw(*fixture.scene);
  auto light = [](const Pixel& p) { return p.r > 150 && p.g > 150 && p.b > 150; };
  int before = Count({90, 600, 900, 120}, light);
  // Zero is the lower end of the scroll range, so other lines of the text come into the counted
  // region.
  sample.scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_TRUE(host.Canvas().DrawIfDirty(*fixture.scene));
  ASSERT_TRUE(host.Screenshot(Shot("sample-scrolled.png")));
  EXPECT_NE(Count({90, 600, 900, 120}, light), before);
}

// The app keeps its phone shape in an image of any other shape: drawn as large as fits in the
// middle, laid out for that frame, the rest of the image the plain letterbox colour, even where
// a widget reaches past its canvas.
TEST(Letterbox, TheAppIsDrawnInAPhoneShapedFrameInTheMiddleOfAnyImage) {
  const Color letterbox = Platform::Render::RenderOptions{}.letterboxColor;
  const Color header = Platform::Host::Hex(Platform::Host::SampleScene::kHeader);
  const struct {
    const char* what;
    int width, height;
    Platform::Render::PixelRect frame;  // from the top left
  } cases[] = {
      {"landscape", 1000, 500, {359, 0, 281, 500}},
      {"square", 800, 800, {175, 0, 450, 800}},
      {"taller than a phone", 450, 1200, {0, 200, 450, 800}},
      {"a phone", 540, 960, {0, 0, 540, 960}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::SceneFixture fixture;
    Platform::Host::HeadlessHost host{*fixture.scene, fixture.clock, c.width, c.height};
    Platform::Host::SampleScene sample{*fixture.scene};
    // A strip far wider than the canvas, across its middle.
    auto* canvas = fixture.scene->FindComponent<Platform::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto& strip = Platform::UI::CreateUIObject(*fixture.scene, "Overflow", &canvas->Object());
    strip.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    strip.SetSizeDelta({6000, 100});
    strip.Object().AddComponent<Platform::UI::Image>().SetColor(header);
    host.RunFrames(1);
    host.Canvas().Draw(*fixture.scene);

    EXPECT_EQ(Platform::UI::Screen::Width(), c.frame.w);
    EXPECT_EQ(Platform::UI::Screen::Height(), c.frame.h);
    const float frameTop = static_cast<float>(c.height - c.frame.y);  // from the bottom
    // The sample's header bar runs along the frame's top edge, not the image's.
    const Pixel underTheTop = host.Canvas().PixelAt({static_cast<float>(c.frame.x + 4), frameTop - 3});
    EXPECT_TRUE(Near(underTheTop, header)) << Describe(underTheTop);
    int outside = 0;
    int wrong = 0;
    for (int y = 0; y < c.height; y += 7) {
      for (int x = 0; x < c.width; x += 7) {
        const bool inFrame = x >= c.frame.x && x < c.frame.Right() && y >= c.height - c.frame.Bottom() &&
                             y < c.height - c.frame.y;
        if (inFrame) continue;
        ++outside;
        if (!Near(host.Canvas().PixelAt({static_cast<float>(x), static_cast<float>(y)}), letterbox, 1)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "of " << outside << " letterbox pixels";
    Platform::UI::Screen::Reset();
  }
}

}  // namespace

namespace {

// An assets folder holding 40 x 40 PNGs of one colour each (magenta, and a brown whose channels
// show how a tint rounds), written by the headless backend itself.
class SpriteRendering : public ::testing::Test {
 protected:
  static std::string MakeAssets() {
    std::string root = std::string(LW_TEST_OUTPUT_DIR) + "/assets";
    const std::pair<const char*, Color> images[] = {{"solid", {1, 0, 1, 1}}, {"brown", {0.24f, 0.18f, 0.53f, 1}}};
    for (const auto& [name, color] : images) {
      Testing::SceneFixture blank;
      Platform::Render::RenderOptions options;
      options.clearColor = color;
      Platform::Render::HeadlessCanvas canvas(40, 40, options, std::make_shared<Platform::Render::FontSet>());
      canvas.Draw(*blank.scene);
      canvas.SaveScreenshot(root + "/images/" + name + ".png");
    }
    std::ofstream(root + "/images/broken.png") << "a file that only claims to be an image";
    // 40 x 40: an opaque 20 x 20 square in clear margins.
    SDL_Surface* framed = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(framed, nullptr, 0);
    const SDL_Rect square{10, 10, 20, 20};
    SDL_FillRect(framed, &square, SDL_MapRGBA(framed->format, 200, 40, 40, 255));
    std::string error;
    EXPECT_TRUE(Platform::Render::PngCodec::WriteFile(framed, root + "/images/framed.png", error)) << error;
    SDL_FreeSurface(framed);
    return root;
  }

  SpriteRendering() { Platform::UI::Screen::Reset(); }
  ~SpriteRendering() override { Platform::UI::Screen::Reset(); }

  // Anchors and pivot at zero make the position the image's lower left corner and the size delta
  // its full size, so a rectangle is given in plain canvas coordinates. The path also serves as
  // the object's name.
  Platform::UI::Image& SpriteAt(Rect rect, const std::string& path) {
    auto& transform = Platform::UI::CreateUIObject(*fixture.scene, path, &canvas->Object());
    transform.SetAnchors({0, 0}, {0, 0});
    transform.SetPivot({0, 0});
    transform.SetAnchoredPosition({rect.x, rect.y});
    transform.SetSizeDelta({rect.w, rect.h});
    auto& image = transform.Object().AddComponent<Platform::UI::Image>();
    image.SetSprite(path);
    return image;
  }

  std::string assets = MakeAssets();  // first: it runs a scene of its own
  Testing::SceneFixture fixture;
  // The options are made while the members are being initialised and read "assets", which must
  // therefore stay declared above the host.
  Platform::Host::HeadlessHost host{*fixture.scene, fixture.clock, 1080, 1920, [this] {
                                      Platform::Host::HostOptions options;
                                      options.assetsRoot = assets;
                                      return options;
                                    }()};
  Platform::UI::Canvas* canvas =
      &Platform::UI::CreateUIObject(*fixture.scene, "Canvas").Object().AddComponent<Platform::UI::Canvas>();
};

TEST_F(SpriteRendering, SpritesLoadFromTheAssetsFolderAndPathsCannotLeaveIt) {
  Testing::ExpectLog expected1{Platform::Log::Level::Error, "Image path leaves the assets folder: ../solid.png"};
  Testing::ExpectLog expected2{Platform::Log::Level::Warning, "Image could not be loaded: "};
  Platform::LogCapture log;
  SpriteAt({0, 0, 200, 200}, "images/solid.png");
  auto& filled = SpriteAt({300, 0, 200, 200}, "images/solid.png");
  filled.SetType(Platform::UI::Image::Type::Filled);
  // Half of the 200 units from x 300 on, so the picture ends at 400: the pixel at 350 is inside
  // and the one at 450 is not.
  filled.SetFillAmount(0.5f);
  auto& sliced = SpriteAt({600, 0, 400, 100}, "images/solid.png");
  sliced.SetType(Platform::UI::Image::Type::Sliced);
  // Ten pixels on each side make the slices: (605, 5) lies in the lower left corner piece and
  // (800, 50) in the centre.
  sliced.SetSliceBorder({10, 10, 10, 10});
  auto& escaping = SpriteAt({0, 400, 100, 100}, "../solid.png");
  // Green tells the fallback apart from magenta and from white, which the missing image shows as
  // it has no colour set.
  escaping.SetColor({0, 1, 0, 1});
  SpriteAt({200, 400, 100, 100}, "images/missing.png");
  host.RunFrames(1);
  ASSERT_TRUE(host.Screenshot(std::string(LW_TEST_OUTPUT_DIR) + "/sprites.png"));

  const Color magenta{1, 0, 1, 1};
  auto at = [&](float x, float y) { return host.Canvas().PixelAt({x, y}); };
  EXPECT_TRUE(Near(at(100, 100), magenta));
  EXPECT_TRUE(Near(at(350, 100), magenta)) << "filled half";
  EXPECT_FALSE(Near(at(450, 100), magenta)) << "unfilled half";
  EXPECT_TRUE(Near(at(605, 5), magenta)) << "9-slice corner";
  EXPECT_TRUE(Near(at(800, 50), magenta)) << "9-slice centre";
  // A refused or missing sprite falls back to the plain colour.
  EXPECT_TRUE(Near(at(50, 450), Color{0, 1, 0, 1}));
  EXPECT_TRUE(Near(at(250, 450), Color::White()));
  EXPECT_EQ(log.CountStartingWith("Image path leaves the assets folder: ../solid.png"), 1);
  EXPECT_EQ(log.CountStartingWith("Image could not be loaded: "), 1);
}

}  // namespace

namespace {

// A 9-sliced sprite's parts of one opaque colour are filled rather than stretched: the result
// must be the very pixels a stretched, tinted copy of the same colour gives.
TEST_F(SpriteRendering, ATintedNineSlicedSpriteDrawsTheColoursOfAStretchedCopy) {
  auto& sliced = SpriteAt({0, 0, 500, 300}, "images/brown.png");
  sliced.SetType(Platform::UI::Image::Type::Sliced);
  sliced.SetSliceBorder({8, 8, 8, 8});
  // The same picture beside the sliced one and without a type set, as the reference for its
  // colour.
  auto& stretched = SpriteAt({500, 0, 500, 300}, "images/brown.png");
  // Brown's red of 0.24 is about 61 of 255, and half of that is 30.5: two ways of rounding would
  // differ by one. The checks are exact, so even that would fail.
  for (const Color tint : {Color{0.5f, 0.3f, 0.7f, 1}, Color{1, 1, 1, 1}, Color{0.1f, 0.9f, 0.33f, 1}}) {
    sliced.SetColor(tint);
    stretched.SetColor(tint);
    host.RunFrames(1);
    host.Canvas().Draw(*fixture.scene);
    const Pixel copy = host.Canvas().PixelAt({750, 150});
    EXPECT_EQ(host.Canvas().PixelAt({250, 150}), copy) << "centre, " << Describe(copy);
    // Two units in from the left is within the border of 8, so this reads the edge piece and the
    // next check the corner.
    EXPECT_EQ(host.Canvas().PixelAt({2, 150}), copy) << "edge";
    EXPECT_EQ(host.Canvas().PixelAt({2, 2}), copy) << "corner";
  }
}

}  // namespace

namespace {

// What lies wholly under opaque drawing is left out; what shows anywhere is drawn. Either way
// the picture is the one of drawing everything.
TEST_F(SpriteRendering, AWidgetWhollyUnderOpaqueDrawingIsLeftOutAndThePictureStaysTheSame) {
  struct Case {
    const char* what;
    Rect under;
    const char* sprite;
    Color topColor;
    float topRadius;
    bool covered;
  };
  const char* brown = "images/brown.png";
  const char* framed = "images/framed.png";
  const Case cases[] = {
      {"inside an opaque rectangle", {300, 300, 200, 200}, brown, {0.2f, 0.4f, 0.6f, 1}, 0, true},
      {"reaching out of it", {300, 300, 200, 500}, brown, {0.2f, 0.4f, 0.6f, 1}, 0, false},
      {"under a translucent one", {300, 300, 200, 200}, brown, {0.2f, 0.4f, 0.6f, 0.5f}, 0, false},
      {"inside a rounded one's straight parts", {250, 300, 500, 200}, brown, {0.2f, 0.4f, 0.6f, 1}, 40, true},
      {"in a rounded one's corner", {200, 200, 30, 30}, brown, {0.2f, 0.4f, 0.6f, 1}, 40, false},
      {"only its clear margins reaching out", {150, 300, 300, 200}, framed, {0.2f, 0.4f, 0.6f, 1}, 0, true},
      {"its picture reaching out", {100, 300, 300, 200}, framed, {0.2f, 0.4f, 0.6f, 1}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Testing::SceneFixture scene;
    auto* root = &Platform::UI::CreateUIObject(*scene.scene, "Canvas").Object().AddComponent<Platform::UI::Canvas>();
    auto add = [&](const char* name, Rect rect) -> Platform::UI::Image& {
      auto& transform = Platform::UI::CreateUIObject(*scene.scene, name, &root->Object());
      transform.SetAnchors({0, 0}, {0, 0});
      transform.SetPivot({0, 0});
      transform.SetAnchoredPosition({rect.x, rect.y});
      transform.SetSizeDelta({rect.w, rect.h});
      return transform.Object().AddComponent<Platform::UI::Image>();
    };
    auto& under = add("Under", c.under);
    under.SetSprite(c.sprite);
    auto& top = add("Top", {200, 200, 600, 400});
    top.SetColor(c.topColor);
    top.SetCornerRadius(c.topRadius);
    Platform::Host::HeadlessHost own{*scene.scene, scene.clock, 1000, 1000, [this] {
                                       Platform::Host::HostOptions options;
                                       options.assetsRoot = assets;
                                       options.contentAspect = 0.0f;  // the whole square image
                                       return options;
                                     }()};
    own.RunFrames(1);
    own.Canvas().Draw(*scene.scene);
    EXPECT_EQ(own.Canvas().GetRenderer().Stats().widgetsCovered, c.covered ? 1 : 0);
    std::vector<Pixel> drawn;
    for (float y = 0; y < 1000; y += 10) {
      for (float x = 0; x < 1000; x += 10) drawn.push_back(own.Canvas().PixelAt({x, y}));
    }
    // The same picture drawn with the lower widget shown on top, then put back under: a cover
    // that were wrong would show as a difference where the lower widget peeks out.
    under.Object().SetActive(false);
    own.Canvas().Draw(*scene.scene);
    const bool showsAnywhere = [&] {
      std::size_t i = 0;
      for (float y = 0; y < 1000; y += 10) {
        for (float x = 0; x < 1000; x += 10, ++i) {
          if (!(own.Canvas().PixelAt({x, y}) == drawn[i])) return true;
        }
      }
      return false;
    }();
    EXPECT_EQ(showsAnywhere, !c.covered) << "the lower widget shows exactly when it is not covered";
  }
}

}  // namespace

namespace {

// A file that cannot be decoded, decoded ahead in the background: one clear line, and the image
// draws as its plain colour, as a missing one does; it is not tried again every frame.
TEST_F(SpriteRendering, ABrokenImageDecodedAheadLogsOnceAndDrawsItsPlainColour) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "Image could not be loaded: "};
  Platform::LogCapture log;
  SpriteAt({0, 0, 300, 300}, "images/broken.png").SetColor({0, 0.5f, 1, 1});
  // A good image beside the broken one, to show that the failure does not keep others from
  // loading.
  SpriteAt({400, 0, 300, 300}, "images/brown.png");
  // Three frames with a full draw each, so that a renderer trying the file again would log more
  // than one line.
  for (int frame = 0; frame < 3; ++frame) {
    host.RunFrames(1);
    host.Canvas().Draw(*fixture.scene);
  }
  EXPECT_TRUE(Near(host.Canvas().PixelAt({150, 150}), Color{0, 0.5f, 1, 1}));
  EXPECT_TRUE(Near(host.Canvas().PixelAt({550, 150}), Color{0.24f, 0.18f, 0.53f, 1}));
  EXPECT_EQ(log.CountStartingWith("Image could not be loaded: " + assets + "/images/broken.png: "), 1);
}

}  // namespace
