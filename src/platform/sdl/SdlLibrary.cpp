#include "platform/sdl/SdlLibrary.h"

#include "platform/loader/SharedLibrary.h"
#include "platform/log/Log.h"

namespace Platform::Sdl {
namespace {

// The soname of the SDL2 the build compiles against (Debian's libsdl2-2.0-0).
constexpr const char* kSoname = "libSDL2-2.0.so.0";

}  // namespace

const SdlLibrary* SdlLibrary::Get() { return Loader::LoadOnce<SdlLibrary>(); }

std::optional<SdlLibrary> SdlLibrary::Load(std::string& error) {
  Loader::SharedLibrary library(Loader::SharedLibrary::NameOr("LOOMWING_LIBSDL2", kSoname));
  SdlLibrary sdl;
#define LW_SDL_FUNCTION(name, result, parameters, arguments, missing) library.Resolve(sdl.name, #name);
#include "platform/sdl/SdlFunctions.inc"
#undef LW_SDL_FUNCTION
  error = library.Failure("SDL2");
  if (!error.empty()) {
    Log::Error("Video: " + error + "; nothing can be drawn or shown");
    return std::nullopt;
  }
  return sdl;
}

const char* SdlLibrary::MissingReason() { return Loader::LoadFailure<SdlLibrary>().c_str(); }

}  // namespace Platform::Sdl

// SDL2's entry points, each passed on to the library opened at run time.
#define LW_SDL_FUNCTION(name, result, parameters, arguments, missing)                     \
  extern "C" result SDLCALL name parameters {                                             \
    if (const auto* sdl = Platform::Sdl::SdlLibrary::Get()) return sdl->name arguments; \
    return missing;                                                                       \
  }
using Platform::Sdl::SdlLibrary;
#include "platform/sdl/SdlFunctions.inc"
#undef LW_SDL_FUNCTION
