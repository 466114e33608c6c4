#include "platform/host/Display.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace Platform::Host {

bool DisplayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return false;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  bool available = SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return available;
}

}  // namespace Platform::Host
