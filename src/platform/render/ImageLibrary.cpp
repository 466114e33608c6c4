#include "platform/render/ImageLibrary.h"

#include "platform/loader/SharedLibrary.h"
#include "platform/log/Log.h"

namespace Platform::Render {
namespace {

// The soname of the SDL_image the build compiles against (Debian's libsdl2-image-2.0-0).
constexpr const char* kSoname = "libSDL2_image-2.0.so.0";

}  // namespace

const ImageLibrary* ImageLibrary::Get() { return Loader::LoadOnce<ImageLibrary>(); }

std::optional<ImageLibrary> ImageLibrary::Load(std::string& error) {
  Loader::SharedLibrary library(Loader::SharedLibrary::NameOr("LOOMWING_LIBSDL2_IMAGE", kSoname));
  ImageLibrary image;
  library.Resolve(image.load, "IMG_Load");
  library.Resolve(image.savePng, "IMG_SavePNG");
  error = library.Failure("SDL_image");
  if (!error.empty()) {
    Log::Warning("Images: " + error + "; pictures are not drawn");
    return std::nullopt;
  }
  return image;
}

}  // namespace Platform::Render
