#include "platform/render/PngLibrary.h"

#include "platform/loader/SharedLibrary.h"
#include "platform/log/Log.h"

namespace Platform::Render {
namespace {

// The soname of the libpng the build compiles against (Debian's libpng16-16).
constexpr const char* kSoname = "libpng16.so.16";

}  // namespace

const PngLibrary* PngLibrary::Get() { return Loader::LoadOnce<PngLibrary>(); }

std::optional<PngLibrary> PngLibrary::Load(std::string& error) {
  Loader::SharedLibrary library(Loader::SharedLibrary::NameOr("LOOMWING_LIBPNG", kSoname));
  PngLibrary png;
  library.Resolve(png.beginReadFromFile, "png_image_begin_read_from_file");
  library.Resolve(png.finishRead, "png_image_finish_read");
  library.Resolve(png.free, "png_image_free");
  library.Resolve(png.writeToFile, "png_image_write_to_file");
  error = library.Failure("libpng");
  if (!error.empty()) {
    Log::Warning("Images: " + error + "; pictures are not drawn");
    return std::nullopt;
  }
  return png;
}

}  // namespace Platform::Render
