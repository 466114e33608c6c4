#include "platform/host/DisplayConnection.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/render/sdl/XErrorFilter.h"

namespace Platform::Host {

namespace {

bool DisplayNamed() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return false;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// The app takes no typed text, so its input method needs no compose sequences. Without this, the
// X library reads and parses the locale's whole compose table (some 6,000 lines) while the video
// starts, about 7 ms of every window's start. The variable is set only while the video starts,
// so no program the app opens inherits it; a table the user named is left as it is.
bool InitVideoWithoutComposeTable() {
  Render::XErrorFilter::InstallBeforeVideo();
  const bool userNamedTable = std::getenv("XCOMPOSEFILE") != nullptr;
  if (!userNamedTable) setenv("XCOMPOSEFILE", "/dev/null", 1);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!userNamedTable) unsetenv("XCOMPOSEFILE");
  return started;
}

}  // namespace

DisplayConnection::DisplayConnection() {
  if (!DisplayNamed() || !InitVideoWithoutComposeTable()) return;
  open_ = SDL_GetNumVideoDisplays() > 0;
  if (!open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DisplayConnection::~DisplayConnection() {
  if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Platform::Host
