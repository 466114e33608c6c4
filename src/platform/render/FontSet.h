#pragma once
// The app's two fonts (DejaVu Sans regular and bold), opened at each pixel size in use.
// Fonts are looked for in the configured folder, then LOOMWING_FONT_DIR, then
// /usr/share/fonts/truetype/dejavu (package fonts-dejavu-core). A missing font is logged
// once; text then draws nothing and measures with the fixed-width fallback. Each file is mapped
// into memory once and every size is opened from there (a title that shrinks opens several).
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/MappedFile.h"
#include "platform/render/SdlLibraries.h"

struct _TTF_Font;

namespace Platform::Render {

class FontSet {
 public:
  explicit FontSet(const std::string& fontDirectory = {});
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  bool Available() const { return !regularPath_.empty(); }
  // The font at a pixel size (at least 1), or none when the font file is missing.
  _TTF_Font* Get(int pixelSize, bool bold);
  const std::string& RegularPath() const { return regularPath_; }
  const std::string& BoldPath() const { return boldPath_; }

 private:
  SdlLibraries libraries_{false};
  std::string regularPath_;
  std::string boldPath_;
  std::unique_ptr<MappedFile> regularFile_;  // mapped on first use; outlive the fonts
  std::unique_ptr<MappedFile> boldFile_;
  std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

}  // namespace Platform::Render
