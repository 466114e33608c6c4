#pragma once
// What an image's pixels are like, found once when it is decoded (on whatever thread decodes
// it): whether it is wholly opaque (copied without blending) and where its pixels that are not
// wholly transparent lie (what covers it need only cover that).
#include "platform/render/PixelRect.h"

struct SDL_Surface;

namespace Platform::Render {

struct ImageFacts {
  bool opaque = false;
  PixelRect visible;  // image pixels; empty: nothing shows

  static ImageFacts Of(SDL_Surface* surface);
};

}  // namespace Platform::Render
