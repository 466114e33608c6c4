// SDL's events as the window receives them, down to the UI: fingers as touches, the mouse
// events SDL makes from them dropped (and the touches it makes from the mouse), precise wheel
// values, and the keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/render/sdl/SdlInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "support/UIFixture.h"

namespace {

using Platform::Render::SdlInput;
using Platform::Render::WindowGeometry;
using Platform::UI::Vec2;

// A window of 540 x 960 points drawn at 1080 x 1920 pixels (one layout unit per pixel).
constexpr WindowGeometry kWindow{1080, 1920, 540, 960};

// Takes layout pixels, with y going up, and gives SDL's finger coordinates, which run from 0 to 1
// with y going down: y 1700 becomes 1 - 1700/1920, about 0.115. The default touch id stands for a
// real finger; SDL_MOUSE_TOUCHID marks a touch made from the mouse.
SDL_Event Finger(Uint32 type, Vec2 pixels, SDL_TouchID touch = 3, SDL_FingerID finger = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = finger;
  event.tfinger.x = pixels.x / 1080.0f;
  event.tfinger.y = 1.0f - pixels.y / 1920.0f;
  return event;
}

// Mouse positions are in window points with y going down, half as many as pixels: (300, 1700)
// becomes (150, 110). Passing SDL_TOUCH_MOUSEID as which marks the event as made from a finger.
SDL_Event Mouse(Uint32 type, Vec2 pixels, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  int x = static_cast<int>(pixels.x / 2);
  int y = static_cast<int>((1920.0f - pixels.y) / 2);
  // SDL_Event is a union, so the position has to go into the member that matches the event type.
  if (type == SDL_MOUSEMOTION) {
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

SDL_Event Wheel(float preciseY, bool flipped = false) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.preciseY = preciseY;
  // The whole-number field loses the fraction: -0.5 becomes 0, so a reader of y alone would not
  // scroll at all.
  event.wheel.y = static_cast<Sint32>(preciseY);
  event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return event;
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

class SdlEvents : public ::testing::Test, public Testing::UIFixture {
 protected:
  SdlEvents() {
    view = &TallList("list", {0, 400, 1080, 1000}, 3000, content);
    auto& buttonRect = Box("button", {100, 1600, 400, 200});
    buttonRect.Object().AddComponent<Platform::UI::Image>();
    buttonRect.Object().AddComponent<Platform::UI::Button>().OnClick().AddListener([this] { ++clicks; }).Release();
    runner.Step();
  }

  void Feed(const std::vector<SDL_Event>& events, const WindowGeometry& window = kWindow) {
    for (const SDL_Event& event : events) SdlInput::Feed(event, window, Platform::UI::Input::Of(*scene));
    runner.RunFor(1.0);
  }
  float Scrolled() const { return content->WorldRect().Top() - 1400.0f; }

  Platform::UI::ScrollView* view = nullptr;
  Platform::UI::RectTransform* content = nullptr;
  int clicks = 0;
};

// Each gesture comes with the copies SDL makes of it, after it or mixed in with it. Counting a
// copy as well would give a second click. The drags go from y 600 to 800, so the content follows
// by 200.
TEST_F(SdlEvents, FingersTapAndDragOnceEachThoughSdlAlsoSendsThemAsMouseEvents) {
  const Vec2 onButton{300, 1700};
  const Vec2 inList{540, 600};
  const Vec2 dragged{540, 800};
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    int clicks;
    float scrolled;
  } cases[] = {
      {"finger tap, its mouse copies coming after it",
       {Finger(SDL_FINGERDOWN, onButton), Finger(SDL_FINGERUP, onButton),
        Mouse(SDL_MOUSEBUTTONDOWN, onButton, SDL_TOUCH_MOUSEID), Mouse(SDL_MOUSEBUTTONUP, onButton, SDL_TOUCH_MOUSEID)},
       1, 0},
      {"mouse click, its touch copies coming after it",
       {Mouse(SDL_MOUSEBUTTONDOWN, onButton), Mouse(SDL_MOUSEBUTTONUP, onButton),
        Finger(SDL_FINGERDOWN, onButton, SDL_MOUSE_TOUCHID), Finger(SDL_FINGERUP, onButton, SDL_MOUSE_TOUCHID)},
       1, 0},
      {"finger drag, with its mouse copies",
       {Finger(SDL_FINGERDOWN, inList), Mouse(SDL_MOUSEBUTTONDOWN, inList, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERMOTION, dragged), Mouse(SDL_MOUSEMOTION, dragged, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERUP, dragged), Mouse(SDL_MOUSEBUTTONUP, dragged, SDL_TOUCH_MOUSEID)},
       0, 200},
      {"mouse drag", {Mouse(SDL_MOUSEBUTTONDOWN, inList), Mouse(SDL_MOUSEMOTION, dragged), Mouse(SDL_MOUSEBUTTONUP, dragged)},
       0, 200},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so each starts again from the top of the list with no clicks.
    view->SetVerticalNormalizedPosition(1.0f);
    clicks = 0;
    Feed(c.events);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_NEAR(Scrolled(), c.scrolled, 2.0f) << c.what;
  }
}

// A window wider than the app: the app's 1080 x 1920 frame sits in the middle of a 2000 x 1920
// pixel window (1000 x 960 points), letterboxed by 460 pixels on each side. Presses land on
// what is drawn under them, and presses in the letterbox on nothing.
TEST_F(SdlEvents, PositionsMapIntoTheFrameTheAppIsDrawnIn) {
  const WindowGeometry wide{2000, 1920, 1000, 960, {460, 0, 1080, 1920}};
  // Window pixels (from the top left) of the spot that is screen pixel `spot` in the frame.
  auto inWindow = [](Vec2 spot) { return Vec2{spot.x + 460.0f, spot.y}; };
  auto mouseAt = [](Uint32 type, Vec2 windowPixels) {
    // Mouse() takes frame-less pixels of a 1080-wide window at 2x; this window is wider.
    SDL_Event event = Mouse(type, {0, 0});
    const int x = static_cast<int>(windowPixels.x / 2);
    const int y = static_cast<int>((1920.0f - windowPixels.y) / 2);
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.x = x;
      event.button.y = y;
    }
    return event;
  };
  auto fingerAt = [](Uint32 type, Vec2 windowPixels) {
    SDL_Event event = Finger(type, {0, 0});
    event.tfinger.x = windowPixels.x / 2000.0f;
    event.tfinger.y = 1.0f - windowPixels.y / 1920.0f;
    return event;
  };
  const Vec2 onButton = inWindow({300, 1700});
  const Vec2 leftOfTheFrame{200, 1700};  // where the button would be without the frame
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    int clicks;
  } cases[] = {
      {"mouse on the button", {mouseAt(SDL_MOUSEBUTTONDOWN, onButton), mouseAt(SDL_MOUSEBUTTONUP, onButton)}, 1},
      {"finger on the button", {fingerAt(SDL_FINGERDOWN, onButton), fingerAt(SDL_FINGERUP, onButton)}, 1},
      {"mouse in the letterbox",
       {mouseAt(SDL_MOUSEBUTTONDOWN, leftOfTheFrame), mouseAt(SDL_MOUSEBUTTONUP, leftOfTheFrame)}, 0},
      {"finger in the letterbox",
       {fingerAt(SDL_FINGERDOWN, leftOfTheFrame), fingerAt(SDL_FINGERUP, leftOfTheFrame)}, 0},
  };
  for (const auto& c : cases) {
    clicks = 0;
    Feed(c.events, wide);
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
  // The wheel scrolls what lies under the pointer in the frame.
  Feed({mouseAt(SDL_MOUSEMOTION, inWindow({540, 900})), Wheel(-0.5f)}, wide);
  EXPECT_FLOAT_EQ(Scrolled(), 60.0f);
  view->SetVerticalNormalizedPosition(1.0f);
  Feed({mouseAt(SDL_MOUSEMOTION, {100, 900}), Wheel(-0.5f)}, wide);
  EXPECT_FLOAT_EQ(Scrolled(), 0.0f) << "the wheel over the letterbox scrolls nothing";
}

TEST_F(SdlEvents, TheWheelUsesSdlsPreciseValues) {
  // The motion comes first to put the pointer over the list, at y 900 between 400 and 1400; the
  // next wheel event relies on it still being there.
  Feed({Mouse(SDL_MOUSEMOTION, {540, 900}), Wheel(-0.5f)});
  // Half a unit scrolls 60, so a whole one is 120; the flipped 0.25 below then counts as -0.25 and
  // adds 30, making 90.
  EXPECT_FLOAT_EQ(Scrolled(), 60.0f);
  Feed({Wheel(0.25f, true)});  // "natural" scrolling reports the other way round
  EXPECT_FLOAT_EQ(Scrolled(), 90.0f);
}

TEST_F(SdlEvents, KeysMoveAndPressTheFocusAndEscapeStaysTheBackKey) {
  auto& focus = Platform::UI::FocusNavigator::Of(*scene);
  Feed({KeyDown(SDLK_TAB)});
  ASSERT_NE(focus.Focused(), nullptr);
  EXPECT_EQ(focus.Focused()->Name(), "button");
  // The repeated Return adds no click, while the keypad's Enter is a press of its own, hence two.
  Feed({KeyDown(SDLK_RETURN), KeyDown(SDLK_RETURN, KMOD_NONE, true), KeyDown(SDLK_KP_ENTER)});
  EXPECT_EQ(clicks, 2);  // a held Enter presses once
  Feed({KeyDown(SDLK_TAB, KMOD_LSHIFT)});
  EXPECT_EQ(focus.Focused()->Name(), "list");
  // Unlike Enter, a held Page Down keeps working: each event moves 850, 85% of the list's height,
  // and 1700 is still short of the 2000 limit.
  Feed({KeyDown(SDLK_PAGEDOWN), KeyDown(SDLK_PAGEDOWN, KMOD_NONE, true)});
  EXPECT_NEAR(Scrolled(), 2 * 850.0f, 0.5f);
  Feed({KeyDown(SDLK_HOME)});
  EXPECT_FLOAT_EQ(Scrolled(), 0.0f);

  // Goes round the fixture's Feed so that just one step follows before the back key is read, not a
  // whole run.
  SdlInput::Feed(KeyDown(SDLK_ESCAPE), kWindow, Platform::UI::Input::Of(*scene));
  runner.Step();
  EXPECT_TRUE(Platform::UI::Input::Of(*scene).BackKeyDown());
}

}  // namespace
