#pragma once
// Measures text with the real fonts, so labels lay out the way they are drawn. Sizes are
// rounded to whole pixels; without fonts it measures like the fixed-width measurer.
#include <memory>

#include "platform/render/FontSet.h"
#include "platform/ui/FixedWidthTextMeasurer.h"
#include "platform/ui/ITextMeasurer.h"

namespace Platform::Render {

class TtfTextMeasurer : public UI::ITextMeasurer {
 public:
  explicit TtfTextMeasurer(std::shared_ptr<FontSet> fonts) : fonts_(std::move(fonts)) {}

  float Width(std::string_view utf8, float size, bool bold) override;
  UI::FontMetrics Metrics(float size, bool bold) override;

 private:
  std::shared_ptr<FontSet> fonts_;
  UI::FixedWidthTextMeasurer fallback_;
};

}  // namespace Platform::Render
