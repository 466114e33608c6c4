#pragma once
// Turns SDL events into UI input: mouse buttons, motion and the wheel (SDL's precise values,
// so trackpads scroll smoothly), fingers of a touch screen as touches, and the keys (Escape
// and the system back key as the back key; Tab, arrows, Enter, Space, Page Up / Down, Home,
// End for the keyboard focus). The mouse events SDL makes from touches, and the touches it
// makes from the mouse, are dropped, so nothing arrives twice.
// Positions: SDL's window points (mouse) or 0..1 of the window (fingers) to screen pixels of
// the content frame the app is drawn in (origin its bottom left), so a press lands on what is
// drawn under it; a press in the letterbox lies outside the screen and touches nothing.
#include "platform/render/PixelRect.h"

union SDL_Event;

namespace Platform::UI {
class Input;
}

namespace Platform::Render {

struct WindowGeometry {
  int pixelWidth = 1;
  int pixelHeight = 1;
  int pointWidth = 1;
  int pointHeight = 1;
  // The app's frame in drawable pixels from the top left; empty: the whole window.
  PixelRect content{0, 0, 0, 0};

  PixelRect Content() const { return content.Empty() ? PixelRect{0, 0, pixelWidth, pixelHeight} : content; }
};

class SdlInput {
 public:
  // Queues the event's input; false when it is no input event.
  static bool Feed(const SDL_Event& event, const WindowGeometry& window, UI::Input& input);

 private:
  static bool FeedKey(const SDL_Event& event, UI::Input& input);
};

}  // namespace Platform::Render
