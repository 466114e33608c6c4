#include "platform/render/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "platform/render/FontLibrary.h"

namespace Platform::Render {

float TtfTextMeasurer::Width(std::string_view utf8, float size, bool bold) {
  const int pixelSize = static_cast<int>(std::lround(size));
  std::string key = std::to_string(pixelSize) + (bold ? 'b' : 'n');
  key.append(utf8);
  // Only widths measured with the font are kept: one found needs no font opened for it.
  if (auto found = widths_.find(key); found != widths_.end()) return found->second;
  TTF_Font* font = fonts_->Get(pixelSize, bold);
  if (!font) return fallback_.Width(utf8, size, bold);
  if (utf8.empty()) return 0.0f;
  const char* text = key.c_str() + (key.size() - utf8.size());  // the key ends with the text
  int width = 0;
  int height = 0;
  if (FontLibrary::Get()->sizeUtf8(font, text, &width, &height) != 0) {
    return fallback_.Width(utf8, size, bold);
  }
  if (widths_.size() >= kMaxWidths) widths_.clear();
  widths_.emplace(std::move(key), static_cast<float>(width));
  return static_cast<float>(width);
}

UI::FontMetrics TtfTextMeasurer::Metrics(float size, bool bold) {
  TTF_Font* font = fonts_->Get(static_cast<int>(std::lround(size)), bold);
  if (!font) return fallback_.Metrics(size, bold);
  const FontLibrary& ttf = *FontLibrary::Get();  // a font was opened, so the library is there
  return {static_cast<float>(ttf.fontAscent(font)), static_cast<float>(-ttf.fontDescent(font)),
          static_cast<float>(ttf.fontLineSkip(font))};
}

}  // namespace Platform::Render
