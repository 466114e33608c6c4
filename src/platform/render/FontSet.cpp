#include "platform/render/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/FontLibrary.h"

namespace Platform::Render {
namespace {

constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/dejavu";

std::string FindFile(const std::vector<std::string>& folders, const char* file) {
  for (const auto& folder : folders) {
    if (folder.empty()) continue;
    std::error_code error;
    std::filesystem::path path = std::filesystem::path(folder) / file;
    if (std::filesystem::is_regular_file(path, error)) return path.string();
  }
  return {};
}

}  // namespace

FontSet::FontSet(const std::string& fontDirectory)
    : fonts_(kOpenSizes, 0, [](_TTF_Font*& font) {
        // A font was opened, so the library is there.
        if (font && FontLibrary::Get()->wasInit()) FontLibrary::Get()->closeFont(font);
      }) {
  const char* fromEnvironment = std::getenv("LOOMWING_FONT_DIR");
  std::vector<std::string> folders{fontDirectory, fromEnvironment ? fromEnvironment : "", kSystemFolder};
  regularPath_ = FindFile(folders, kRegularFile);
  boldPath_ = FindFile(folders, kBoldFile);
  if (regularPath_.empty()) {
    Log::Warning(std::string("Font not found: ") + kRegularFile + " (install fonts-dejavu-core or set LOOMWING_FONT_DIR)");
  }
  if (boldPath_.empty()) boldPath_ = regularPath_;
}

FontSet::~FontSet() = default;

FontSet::Started::~Started() {
  if (ok) FontLibrary::Get()->quit();
}

bool FontSet::Available() const { return !regularPath_.empty() && FontLibrary::Get(); }

bool FontSet::StartFonts() {
  if (started_.tried) return started_.ok;
  started_.tried = true;
  // Not in the constructor: the fonts are made early in a start, while SDL_ttf may still be
  // opening on a thread of its own (RenderLibraryPreload), and are first needed a few
  // milliseconds later.
  const FontLibrary* ttf = FontLibrary::Get();
  started_.ok = ttf && ttf->init() == 0;
  if (ttf && !started_.ok) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
  return started_.ok;
}

_TTF_Font* FontSet::Get(int pixelSize, bool bold) {
  if (regularPath_.empty() || !StartFonts()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1000);
  // Each Get is its own use: the font it returns is never the one closed to make room.
  fonts_.MarkFrame(++uses_);
  const std::string key = (bold ? "b" : "r") + std::to_string(pixelSize);
  return fonts_.Use(fonts_.FindOrInsert(key, [&] { return std::pair{Open(pixelSize, bold), std::size_t{1}}; }));
}

_TTF_Font* FontSet::Open(int pixelSize, bool bold) {
  const std::string& path = bold ? boldPath_ : regularPath_;
  auto& file = bold ? boldFile_ : regularFile_;
  if (!file) file = std::make_unique<MappedFile>(path);
  const FontLibrary& ttf = *FontLibrary::Get();  // started, so it is there
  TTF_Font* font = nullptr;
  if (SDL_RWops* bytes = file->Data() ? SDL_RWFromConstMem(file->Data(), static_cast<int>(file->Size())) : nullptr) {
    font = ttf.openFontRw(bytes, 1, pixelSize);
  } else {
    font = ttf.openFont(path.c_str(), pixelSize);
  }
  if (!font) Log::Error("Font could not be opened: " + path + ": " + TTF_GetError());
  return font;
}

}  // namespace Platform::Render
