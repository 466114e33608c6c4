#pragma once
// The app's two fonts (DejaVu Sans regular and bold), opened at each pixel size in use.
// Fonts are looked for in the configured folder, then LOOMWING_FONT_DIR, then
// /usr/share/fonts/truetype/dejavu (package fonts-dejavu-core). A missing font is logged
// once; text then draws nothing and measures with the fixed-width fallback, as it does when
// SDL_ttf itself is missing (FontLibrary). Each file is mapped
// into memory once and every size is opened from there. Each open size holds its face, shaping
// tables and glyph cache (about 150 kB), and titles that fit themselves try many sizes: only the
// most recently used sizes stay open.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/LruCache.h"
#include "platform/render/MappedFile.h"

struct _TTF_Font;

namespace Platform::Render {

class FontSet {
 public:
  // Enough for the sizes one screen draws and most of the next one's.
  static constexpr std::size_t kOpenSizes = 12;

  explicit FontSet(const std::string& fontDirectory = {});
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Whether a font was found and SDL_ttf is there (FontLibrary; opening it may wait for the
  // thread that opens it).
  bool Available() const;
  // The font at a pixel size (at least 1), or none when the font file is missing. Valid until
  // the next Get, which may close the least recently used size.
  _TTF_Font* Get(int pixelSize, bool bold);
  std::size_t OpenFonts() const { return fonts_.Size(); }

 private:
  _TTF_Font* Open(int pixelSize, bool bold);

  // SDL_ttf started by the first font opened (SDL_ttf counts its starts), stopped after the
  // fonts are closed.
  struct Started {
    bool ok = false;
    bool tried = false;
    ~Started();
  };
  bool StartFonts();

  Started started_;
  std::string regularPath_;
  std::string boldPath_;
  std::unique_ptr<MappedFile> regularFile_;  // mapped on first use; outlive the fonts
  std::unique_ptr<MappedFile> boldFile_;
  LruCache<_TTF_Font*> fonts_;
  std::uint64_t uses_ = 0;
};

}  // namespace Platform::Render
