#pragma once
// A connection to the display server, held open from the check that a window can be opened here
// until the window is gone. The window then uses the same connection: a display server with no
// other client (a bare X server, Xvfb) resets when its last client leaves, and a window whose
// connection arrives during that reset is refused.
//
// A display is one that DISPLAY or WAYLAND_DISPLAY reaches. When neither reaches one, SDL falls
// back to video drivers that show nothing (offscreen, dummy); a window there would run unseen
// for ever, so those count as a display only when SDL_VIDEODRIVER names them.
#include <string>

namespace Platform::Host {

class DisplayConnection {
 public:
  // Made before the program starts any thread: it sets an environment variable for a moment.
  DisplayConnection();
  ~DisplayConnection();
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;

  // Whether a display server is reachable and has a screen to open a window on.
  bool IsOpen() const { return open_; }
  // The SDL video driver that reached it; empty when none did.
  const std::string& Driver() const { return driver_; }

  // Whether the video driver `driver` shows a window to anyone, or was asked for by name in
  // `requested` (SDL_VIDEODRIVER, a comma-separated list; may be null).
  static bool IsUsable(const std::string& driver, const char* requested);

 private:
  bool open_ = false;
  std::string driver_;
};

}  // namespace Platform::Host
