#include "platform/render/RenderLibraryPreload.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/PngLibrary.h"
#include "platform/sdl/SdlLibrary.h"

namespace Platform::Render {

RenderLibraryPreload::RenderLibraryPreload()
    : opening_([] {
        // SDL2 first: the host's canvas or window needs it, and SDL_ttf needs it too.
        // Then text: the first frame lays out its labels before it decodes a picture.
        Sdl::SdlLibrary::Get();
        FontLibrary::Get();
        PngLibrary::Get();
      }) {}

RenderLibraryPreload::~RenderLibraryPreload() { opening_.join(); }

}  // namespace Platform::Render
