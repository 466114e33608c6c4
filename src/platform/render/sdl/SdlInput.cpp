#include "platform/render/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/ui/Input.h"

namespace Platform::Render {
namespace {

// A drawable pixel position (from the window's top left) to the content frame's screen
// position: SDL counts from the top, our screen positions from the bottom.
UI::Vec2 PixelToScreen(float x, float y, const WindowGeometry& window) {
  const PixelRect content = window.Content();
  return {x - static_cast<float>(content.x), static_cast<float>(content.Bottom()) - y};
}

UI::Vec2 PointToScreen(int x, int y, const WindowGeometry& window) {
  float sx = static_cast<float>(window.pixelWidth) / static_cast<float>(std::max(1, window.pointWidth));
  float sy = static_cast<float>(window.pixelHeight) / static_cast<float>(std::max(1, window.pointHeight));
  return PixelToScreen((static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(y) + 0.5f) * sy, window);
}

UI::Vec2 FingerToScreen(const SDL_TouchFingerEvent& finger, const WindowGeometry& window) {
  return PixelToScreen(finger.x * static_cast<float>(window.pixelWidth), finger.y * static_cast<float>(window.pixelHeight),
                       window);
}

}  // namespace

bool SdlInput::Feed(const SDL_Event& event, const WindowGeometry& window, UI::Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.InjectPointerDown(PointToScreen(event.button.x, event.button.y, window));
      } else {
        input.InjectPointerUp(PointToScreen(event.button.x, event.button.y, window));
      }
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) input.InjectPointerMove(PointToScreen(event.motion.x, event.motion.y, window));
      return true;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      float notches = event.wheel.preciseY;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches != 0.0f) input.InjectWheel(notches);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      UI::Vec2 position = FingerToScreen(event.tfinger, window);
      auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) input.InjectTouchDown(finger, position);
      if (event.type == SDL_FINGERMOTION) input.InjectTouchMove(finger, position);
      if (event.type == SDL_FINGERUP) input.InjectTouchUp(finger, position);
      return true;
    }
    case SDL_KEYDOWN:
      return FeedKey(event, input);
    default:
      return false;
  }
}

bool SdlInput::FeedKey(const SDL_Event& event, UI::Input& input) {
  const SDL_Keysym& key = event.key.keysym;
  bool repeat = event.key.repeat != 0;
  bool shift = (key.mod & KMOD_SHIFT) != 0;
  auto navigate = [&](UI::Key which) {
    input.InjectKey(which, shift);
    return true;
  };
  // Held keys that move or scroll repeat; presses and the back key do not.
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (!repeat) input.InjectBackKey();
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return repeat || navigate(UI::Key::Enter);
    case SDLK_SPACE: return repeat || navigate(UI::Key::Space);
    case SDLK_TAB: return navigate(UI::Key::Tab);
    case SDLK_UP: return navigate(UI::Key::Up);
    case SDLK_DOWN: return navigate(UI::Key::Down);
    case SDLK_LEFT: return navigate(UI::Key::Left);
    case SDLK_RIGHT: return navigate(UI::Key::Right);
    case SDLK_PAGEUP: return navigate(UI::Key::PageUp);
    case SDLK_PAGEDOWN: return navigate(UI::Key::PageDown);
    case SDLK_HOME: return navigate(UI::Key::Home);
    case SDLK_END: return navigate(UI::Key::End);
    default: return true;
  }
}

}  // namespace Platform::Render
