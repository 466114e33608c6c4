#include "platform/render/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>

namespace Platform::Render {

float TtfTextMeasurer::Width(std::string_view utf8, float size, bool bold) {
  TTF_Font* font = fonts_->Get(static_cast<int>(std::lround(size)), bold);
  if (!font) return fallback_.Width(utf8, size, bold);
  if (utf8.empty()) return 0.0f;
  std::string text(utf8);
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return fallback_.Width(utf8, size, bold);
  return static_cast<float>(width);
}

UI::FontMetrics TtfTextMeasurer::Metrics(float size, bool bold) {
  TTF_Font* font = fonts_->Get(static_cast<int>(std::lround(size)), bold);
  if (!font) return fallback_.Metrics(size, bold);
  return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
          static_cast<float>(TTF_FontLineSkip(font))};
}

}  // namespace Platform::Render
