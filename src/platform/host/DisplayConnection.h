#pragma once
// A connection to the display server, held open from the check that a window can be opened here
// until the window is gone. The window then uses the same connection: a display server with no
// other client (a bare X server, Xvfb) resets when its last client leaves, and a window whose
// connection arrives during that reset is refused.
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

 private:
  bool open_ = false;
};

}  // namespace Platform::Host
