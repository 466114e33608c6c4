#pragma once
// A deterministic measurer for tests and for running without fonts: every code point is
// 0.5 x size wide (0.6 x size in bold), lines are 1.2 x size apart (ascent 0.9, descent 0.3).
#include "platform/ui/ITextMeasurer.h"

namespace Platform::UI {

class FixedWidthTextMeasurer : public ITextMeasurer {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kBoldAdvance = 0.6f;

  float Width(std::string_view utf8, float size, bool bold) override;
  FontMetrics Metrics(float size, bool bold) override;
};

}  // namespace Platform::UI
