// The baseline of the cold-start benchmark: a bare SDL2 program that clears and presents once,
// in a window with SDL's default renderer (`window`), in a window with SDL's software renderer
// as the app prefers it (`window-software`), or into an offscreen surface of the headless size
// (`headless`), then prints the monotonic time of that first present ("first_frame_ns=...") and
// the shared libraries it has mapped ("libraries_mapped=..."), and ends. In a window it starts
// its video without the locale's compose table, as the app does (it takes no typed text either).
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "MappedLibraries.h"

namespace {

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool PresentOnce(SDL_Renderer* renderer) {
  if (renderer == nullptr) return false;
  SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool software = argc > 1 && std::strcmp(argv[1], "window-software") == 0;
  const bool window = software || (argc > 1 && std::strcmp(argv[1], "window") == 0);
  if (software) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const bool userNamedTable = std::getenv("XCOMPOSEFILE") != nullptr;
  if (window && !userNamedTable) setenv("XCOMPOSEFILE", "/dev/null", 1);
  if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0) return 1;
  if (window && !userNamedTable) unsetenv("XCOMPOSEFILE");
  bool presented = false;
  if (window) {
    SDL_Window* shown = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405, 720, 0);
    SDL_Renderer* renderer =
        shown ? SDL_CreateRenderer(shown, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (shown && !renderer) renderer = SDL_CreateRenderer(shown, -1, SDL_RENDERER_SOFTWARE);
    presented = PresentOnce(renderer);
  } else {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    presented = surface && PresentOnce(SDL_CreateSoftwareRenderer(surface));
  }
  if (!presented) return 1;
  const long long presentedAt = MonotonicNanoseconds();
  std::printf("first_frame_ns=%lld\nlibraries_mapped=%d\n", presentedAt, Bench::MappedLibraryCount());
  std::fflush(stdout);
  _exit(0);
}
