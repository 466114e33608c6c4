#pragma once
// Desktop. SDL2, opened at run time rather than linked, so a run that never draws (a subcommand,
// --version) never maps it nor the forty-odd libraries it pulls in (X11, Wayland, PulseAudio and
// theirs: about 6 ms of a start), and a run that draws opens it on a thread while it starts
// (RenderLibraryPreload). The platform code calls SDL as it is documented: this library defines
// each function the program uses (SdlFunctions.inc), and each forwards to SDL2's own through
// this table. When SDL2 cannot be opened, that is logged once as an error, SDL_GetError says
// why, and every call fails as SDL's own calls fail (null, -1, no event), so whatever needed it
// reports that it could not start. The library opened is $LOOMWING_LIBSDL2 when set (tests),
// otherwise SDL2's soname. Thread-safe.
#include <SDL.h>

#include <optional>
#include <string>

namespace Platform::Sdl {

class SdlLibrary {
 public:
  // The library with every function resolved (opened on the first call in the process), or
  // null when it cannot be.
  static const SdlLibrary* Get();
  // What the first Get does.
  static std::optional<SdlLibrary> Load(std::string& error);
  // Why SDL2 could not be opened, once Get has answered null: what SDL_GetError answers then.
  static const char* MissingReason();

#define LW_SDL_FUNCTION(name, result, parameters, arguments, missing) decltype(&::name) name = nullptr;
#include "platform/sdl/SdlFunctions.inc"
#undef LW_SDL_FUNCTION
};

}  // namespace Platform::Sdl
