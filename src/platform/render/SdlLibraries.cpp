#include "platform/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/log/Log.h"

namespace Platform::Render {
namespace {

int users = 0;

}  // namespace

SdlLibraries::SdlLibraries(bool video) : video_(video) {
  if (users++ == 0) {
    if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
  }
  if (video_) {
    videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!videoReady_) Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
  }
}

SdlLibraries::~SdlLibraries() {
  if (video_ && videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (--users == 0) {
    IMG_Quit();
    TTF_Quit();
  }
}

}  // namespace Platform::Render
