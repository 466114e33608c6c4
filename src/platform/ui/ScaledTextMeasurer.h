#pragma once
// Measures text in layout units as it will be drawn: at its size in pixels (layout size times
// the canvas's scale), the answer turned back into layout units. A font's glyphs do not scale
// in proportion (small sizes are hinted wider), so text measured at its size in units and drawn
// at a smaller pixel size would come out wider than its layout, and be cut off at its box.
#include "platform/ui/ITextMeasurer.h"

namespace Platform::UI {

class ScaledTextMeasurer : public ITextMeasurer {
 public:
  ScaledTextMeasurer(ITextMeasurer& inner, float scale) : inner_(inner), scale_(scale > 0 ? scale : 1.0f) {}

  float Width(std::string_view utf8, float size, bool bold) override;
  FontMetrics Metrics(float size, bool bold) override;

 private:
  ITextMeasurer& inner_;
  float scale_;
};

}  // namespace Platform::UI
