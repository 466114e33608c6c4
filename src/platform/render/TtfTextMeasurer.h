#pragma once
// Measures text with the real fonts, so labels lay out the way they are drawn. Sizes are
// rounded to whole pixels; without fonts it measures like the fixed-width measurer. Each run of
// text is measured once per font and pixel size: labels lay out again and again (fitters trying
// sizes, a box that grows to its text) with the same words. The widths kept are bounded: past
// kMaxWidths they are forgotten and measured afresh.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/FontSet.h"
#include "platform/ui/FixedWidthTextMeasurer.h"
#include "platform/ui/ITextMeasurer.h"

namespace Platform::Render {

class TtfTextMeasurer : public UI::ITextMeasurer {
 public:
  static constexpr std::size_t kMaxWidths = 16384;

  explicit TtfTextMeasurer(std::shared_ptr<FontSet> fonts) : fonts_(std::move(fonts)) {}

  float Width(std::string_view utf8, float size, bool bold) override;
  UI::FontMetrics Metrics(float size, bool bold) override;
  std::size_t WidthsKept() const { return widths_.size(); }

 private:
  std::shared_ptr<FontSet> fonts_;
  UI::FixedWidthTextMeasurer fallback_;
  std::unordered_map<std::string, float> widths_;  // by pixel size, style and text
};

}  // namespace Platform::Render
