#pragma once
// Desktop, X11. Lets pass the one X error that SDL's own event wake-up can raise as a window
// closes; every other error goes to the handler that was there before.
//
// SDL wakes a thread waiting for a window's events by sending the window an event through a
// second connection to the X server. The server may take that request after the main
// connection's destruction of the window: the send then fails with BadWindow, which the second
// connection reads only when SDL's video closes it, and Xlib's default handler then ends the whole
// process with status 1 while it closes normally.
namespace Platform::Render {

class XErrorFilter {
 public:
  // Installs the filter when an X display is named, before SDL's video starts: SDL keeps the
  // handler it finds and puts it back when its video stops, just before it closes its
  // connections. Once per process; later calls do nothing.
  static void InstallBeforeVideo();
};

}  // namespace Platform::Render
