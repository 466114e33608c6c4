#pragma once
// Where the app's picture goes on a drawing surface of any shape: the largest rectangle of the
// content's aspect (width / height) that fits, centred, in whole pixels. The rest of the
// surface is letterbox: nothing of the app draws or takes input there. An aspect of 0 (or a
// surface the aspect already fills to the pixel) gives the whole surface.
#include "platform/render/PixelRect.h"

namespace Platform::Render {

class ContentFrame {
 public:
  // A phone held upright, the shape the app's screens are laid out for.
  static constexpr float kPhonePortrait = 9.0f / 16.0f;

  static PixelRect Fit(int surfaceWidth, int surfaceHeight, float aspect);
};

}  // namespace Platform::Render
