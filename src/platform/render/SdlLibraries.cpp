#include "platform/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/render/FontLibrary.h"

namespace Platform::Render {
namespace {

int users = 0;

}  // namespace

SdlLibraries::SdlLibraries(bool video) : video_(video) {
  if (users++ == 0) {
    // SDL_image needs no start: it sets up each format the first time it decodes one.
    const FontLibrary* ttf = FontLibrary::Get();
    if (ttf && ttf->init() != 0) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
  }
  if (video_) {
    videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!videoReady_) Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
  }
}

SdlLibraries::~SdlLibraries() {
  if (video_ && videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (--users == 0) {
    if (const FontLibrary* ttf = FontLibrary::Get()) ttf->quit();
  }
}

}  // namespace Platform::Render
