#pragma once
// Internal to the renderer. SDL_image, opened at run time rather than linked, so a run that
// shows no picture (--version, the command-line import) never maps it nor what it pulls in
// (libtiff, libwebp, libjpeg and theirs); a run that does opens it on a thread of its own while
// it starts (RenderLibraryPreload). Compiled against <SDL_image.h> for its types, called only
// through this table. The library opened is $LOOMWING_LIBSDL2_IMAGE when set (tests),
// otherwise SDL_image's soname. Thread-safe.
#include <SDL_image.h>

#include <optional>
#include <string>

namespace Platform::Render {

class ImageLibrary {
 public:
  // The library with every function resolved (opened on the first call in the process), or
  // null when it cannot be: logged once, as a warning, and not retried.
  static const ImageLibrary* Get();
  // What the first Get does.
  static std::optional<ImageLibrary> Load(std::string& error);

  decltype(&::IMG_Load) load = nullptr;
  decltype(&::IMG_SavePNG) savePng = nullptr;
};

}  // namespace Platform::Render
