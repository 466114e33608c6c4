#include "platform/ui/FixedWidthTextMeasurer.h"

#include "platform/ui/Utf8.h"

namespace Platform::UI {

float FixedWidthTextMeasurer::Width(std::string_view utf8, float size, bool bold) {
  return static_cast<float>(Utf8::CountCodePoints(utf8)) * size * (bold ? kBoldAdvance : kAdvance);
}

FontMetrics FixedWidthTextMeasurer::Metrics(float size, bool bold) {
  (void)bold;
  return {size * 0.9f, size * 0.3f, size * 1.2f};
}

}  // namespace Platform::UI
