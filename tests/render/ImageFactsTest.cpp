// What an image's pixels say, found where it was decoded: whether it is wholly opaque, and the
// rectangle its visible pixels lie in, for the pixel formats images load as.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/ImageFacts.h"

namespace {

using Platform::Render::ImageFacts;
using Platform::Render::PixelRect;

// A 12 x 8 image of `format`, clear (or black where there is no alpha), with an opaque red
// block at x 3..6, y 2..4.
SDL_Surface* Framed(Uint32 format) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 12, 8, SDL_BITSPERPIXEL(format), format);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
  const SDL_Rect block{3, 2, 4, 3};
  SDL_FillRect(surface, &block, SDL_MapRGBA(surface->format, 200, 30, 30, 255));
  return surface;
}

TEST(ImageFacts, VisibleBoundsAndOpacityInEachFormatImagesLoadAs) {
  const struct {
    const char* name;
    Uint32 format;
    bool opaque;
    PixelRect visible;
  } cases[] = {
      {"ARGB8888", SDL_PIXELFORMAT_ARGB8888, false, {3, 2, 4, 3}},
      {"ABGR8888 (PNG with alpha)", SDL_PIXELFORMAT_ABGR8888, false, {3, 2, 4, 3}},
      {"RGBA8888", SDL_PIXELFORMAT_RGBA8888, false, {3, 2, 4, 3}},
      {"ARGB4444 (converted first)", SDL_PIXELFORMAT_ARGB4444, false, {3, 2, 4, 3}},
      {"RGB888 (no alpha)", SDL_PIXELFORMAT_RGB888, true, {0, 0, 12, 8}},
      {"RGB24 (no alpha)", SDL_PIXELFORMAT_RGB24, true, {0, 0, 12, 8}},
  };
  for (const auto& c : cases) {
    SDL_Surface* surface = Framed(c.format);
    ASSERT_NE(surface, nullptr) << c.name;
    const ImageFacts facts = ImageFacts::Of(surface);
    EXPECT_EQ(facts.opaque, c.opaque) << c.name;
    EXPECT_EQ(facts.visible.x, c.visible.x) << c.name;
    EXPECT_EQ(facts.visible.y, c.visible.y) << c.name;
    EXPECT_EQ(facts.visible.w, c.visible.w) << c.name;
    EXPECT_EQ(facts.visible.h, c.visible.h) << c.name;
    SDL_FreeSurface(surface);
  }
}

TEST(ImageFacts, AWhollyClearImageShowsNothing) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(surface, nullptr, 0);
  const ImageFacts facts = ImageFacts::Of(surface);
  EXPECT_FALSE(facts.opaque);
  EXPECT_TRUE(facts.visible.Empty());
  SDL_FreeSurface(surface);
}

}  // namespace
