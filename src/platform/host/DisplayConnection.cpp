#include "platform/host/DisplayConnection.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace Platform::Host {

namespace {

bool DisplayNamed() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return false;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

DisplayConnection::DisplayConnection() {
  if (!DisplayNamed() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  open_ = SDL_GetNumVideoDisplays() > 0;
  if (!open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DisplayConnection::~DisplayConnection() {
  if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Platform::Host
