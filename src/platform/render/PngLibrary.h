#pragma once
// Internal to the renderer. libpng, opened at run time rather than linked, so a run that shows
// no picture (--version, the command-line import) never maps it; a run that does opens it on a
// thread of its own while it starts (RenderLibraryPreload). Compiled against <png.h> for its
// types, called only through this table: libpng's simplified interface, which reads a PNG
// straight into the byte order asked for and writes one from rows of pixels. The library opened
// is $LOOMWING_LIBPNG when set (tests), otherwise libpng's soname. Thread-safe.
#include <png.h>

#include <optional>
#include <string>

namespace Platform::Render {

class PngLibrary {
 public:
  // The library with every function resolved (opened on the first call in the process), or
  // null when it cannot be: logged once, as a warning, and not retried.
  static const PngLibrary* Get();
  // What the first Get does.
  static std::optional<PngLibrary> Load(std::string& error);

  decltype(&::png_image_begin_read_from_file) beginReadFromFile = nullptr;
  decltype(&::png_image_finish_read) finishRead = nullptr;
  decltype(&::png_image_free) free = nullptr;
  decltype(&::png_image_write_to_file) writeToFile = nullptr;
};

}  // namespace Platform::Render
