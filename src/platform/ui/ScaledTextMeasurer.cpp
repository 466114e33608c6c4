#include "platform/ui/ScaledTextMeasurer.h"

namespace Platform::UI {

float ScaledTextMeasurer::Width(std::string_view utf8, float size, bool bold) {
  return inner_.Width(utf8, size * scale_, bold) / scale_;
}

FontMetrics ScaledTextMeasurer::Metrics(float size, bool bold) {
  FontMetrics pixels = inner_.Metrics(size * scale_, bold);
  return {pixels.ascent / scale_, pixels.descent / scale_, pixels.lineHeight / scale_};
}

}  // namespace Platform::UI
