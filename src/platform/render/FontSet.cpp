#include "platform/render/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/log/Log.h"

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

FontSet::FontSet(const std::string& fontDirectory) {
  const char* fromEnvironment = std::getenv("LOOMWING_FONT_DIR");
  std::vector<std::string> folders{fontDirectory, fromEnvironment ? fromEnvironment : "", kSystemFolder};
  regularPath_ = FindFile(folders, kRegularFile);
  boldPath_ = FindFile(folders, kBoldFile);
  if (regularPath_.empty()) {
    Log::Warning(std::string("Font not found: ") + kRegularFile + " (install fonts-dejavu-core or set LOOMWING_FONT_DIR)");
  }
  if (boldPath_.empty()) boldPath_ = regularPath_;
}

FontSet::~FontSet() {
  if (!TTF_WasInit()) return;
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
}

_TTF_Font* FontSet::Get(int pixelSize, bool bold) {
  if (!Available()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto key = std::make_pair(pixelSize, bold);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  const std::string& path = bold ? boldPath_ : regularPath_;
  auto& file = bold ? boldFile_ : regularFile_;
  if (!file) file = std::make_unique<MappedFile>(path);
  TTF_Font* font = nullptr;
  if (SDL_RWops* bytes = file->Data() ? SDL_RWFromConstMem(file->Data(), static_cast<int>(file->Size())) : nullptr) {
    font = TTF_OpenFontRW(bytes, 1, pixelSize);
  } else {
    font = TTF_OpenFont(path.c_str(), pixelSize);
  }
  if (!font) Log::Error("Font could not be opened: " + path + ": " + TTF_GetError());
  fonts_[key] = font;
  return font;
}

}  // namespace Platform::Render
