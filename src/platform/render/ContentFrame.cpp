#include "platform/render/ContentFrame.h"

#include <algorithm>
#include <cmath>

namespace Platform::Render {

PixelRect ContentFrame::Fit(int surfaceWidth, int surfaceHeight, float aspect) {
  const PixelRect whole{0, 0, std::max(0, surfaceWidth), std::max(0, surfaceHeight)};
  if (aspect <= 0.0f || whole.Empty()) return whole;
  const float width = static_cast<float>(whole.w);
  const float height = static_cast<float>(whole.h);
  PixelRect frame = whole;
  if (width > height * aspect) {
    frame.w = std::clamp(static_cast<int>(std::lround(height * aspect)), 1, whole.w);
  } else {
    frame.h = std::clamp(static_cast<int>(std::lround(width / aspect)), 1, whole.h);
  }
  frame.x = (whole.w - frame.w) / 2;
  frame.y = (whole.h - frame.h) / 2;
  return frame;
}

}  // namespace Platform::Render
