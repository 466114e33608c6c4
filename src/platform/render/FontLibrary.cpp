#include "platform/render/FontLibrary.h"

#include "platform/loader/SharedLibrary.h"
#include "platform/log/Log.h"

namespace Platform::Render {
namespace {

// The soname of the SDL_ttf the build compiles against (Debian's libsdl2-ttf-2.0-0).
constexpr const char* kSoname = "libSDL2_ttf-2.0.so.0";

}  // namespace

const FontLibrary* FontLibrary::Get() { return Loader::LoadOnce<FontLibrary>(); }

std::optional<FontLibrary> FontLibrary::Load(std::string& error) {
  Loader::SharedLibrary library(Loader::SharedLibrary::NameOr("LOOMWING_LIBSDL2_TTF", kSoname));
  FontLibrary ttf;
  library.Resolve(ttf.init, "TTF_Init");
  library.Resolve(ttf.wasInit, "TTF_WasInit");
  library.Resolve(ttf.quit, "TTF_Quit");
  library.Resolve(ttf.openFont, "TTF_OpenFont");
  library.Resolve(ttf.openFontRw, "TTF_OpenFontRW");
  library.Resolve(ttf.closeFont, "TTF_CloseFont");
  library.Resolve(ttf.fontAscent, "TTF_FontAscent");
  library.Resolve(ttf.fontDescent, "TTF_FontDescent");
  library.Resolve(ttf.fontLineSkip, "TTF_FontLineSkip");
  library.Resolve(ttf.sizeUtf8, "TTF_SizeUTF8");
  library.Resolve(ttf.renderUtf8Blended, "TTF_RenderUTF8_Blended");
  error = library.Failure("SDL_ttf");
  if (!error.empty()) {
    Log::Warning("Fonts: " + error + "; text is not drawn");
    return std::nullopt;
  }
  return ttf;
}

}  // namespace Platform::Render
