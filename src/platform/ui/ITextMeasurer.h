#pragma once
// Font metrics for text layout, in layout units for a font size in layout units, so labels
// lay out (and find their links) the same way with the real fonts and in tests.
#include <string_view>

namespace Platform::UI {

struct FontMetrics {
  float ascent = 0;      // baseline to the top of the tallest glyphs
  float descent = 0;     // baseline to the bottom of the lowest glyphs (positive)
  float lineHeight = 0;  // baseline to baseline
};

class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  // Advance width of a run of UTF-8 text set in one style.
  virtual float Width(std::string_view utf8, float size, bool bold) = 0;
  virtual FontMetrics Metrics(float size, bool bold) = 0;
};

}  // namespace Platform::UI
