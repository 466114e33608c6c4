#include "platform/host/DisplayConnection.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/render/sdl/XErrorFilter.h"

namespace Platform::Host {

namespace {

// SDL's drivers that draw into memory only.
constexpr const char* kInvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// A driver asked for by name may be any; otherwise a display server must be named.
bool WorthTrying() { return IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

bool Named(const std::string& driver, const char* requested) {
  if (requested == nullptr) return false;
  std::istringstream names(requested);
  std::string name;
  while (std::getline(names, name, ',')) {
    if (SameName(name, driver)) return true;
  }
  return false;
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

bool DisplayConnection::IsUsable(const std::string& driver, const char* requested) {
  if (driver.empty()) return false;
  if (Named(driver, requested)) return true;
  for (const char* invisible : kInvisibleDrivers) {
    if (SameName(driver, invisible)) return false;
  }
  return true;
}

DisplayConnection::DisplayConnection() {
  if (!WorthTrying() || !InitVideoWithoutComposeTable()) return;
  const char* driver = SDL_GetCurrentVideoDriver();
  driver_ = driver ? driver : "";
  open_ = IsUsable(driver_, std::getenv("SDL_VIDEODRIVER")) && SDL_GetNumVideoDisplays() > 0;
  if (!open_) {
    driver_.clear();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

DisplayConnection::~DisplayConnection() {
  if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Platform::Host
