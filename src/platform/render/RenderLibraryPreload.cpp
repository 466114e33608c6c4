#include "platform/render/RenderLibraryPreload.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/ImageLibrary.h"

namespace Platform::Render {

RenderLibraryPreload::RenderLibraryPreload()
    : opening_([] {
        // Text is needed first: the first frame lays out its labels before it decodes a picture.
        FontLibrary::Get();
        ImageLibrary::Get();
      }) {}

RenderLibraryPreload::~RenderLibraryPreload() { opening_.join(); }

}  // namespace Platform::Render
