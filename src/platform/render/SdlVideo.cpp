#include "platform/render/SdlVideo.h"

#include <SDL.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/render/sdl/XErrorFilter.h"

namespace Platform::Render {

SdlVideo::SdlVideo() {
  XErrorFilter::InstallBeforeVideo();
  ready_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!ready_) Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
}

SdlVideo::~SdlVideo() {
  if (ready_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace Platform::Render
