#include "platform/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>

#include <filesystem>
#include <fstream>
#include <string>


namespace {

using Platform::Render::ImageDecoder;

// A folder with a real PNG, a file that only claims to be one, and no third file.
class ImageDecoding : public ::testing::Test {
 protected:
  ImageDecoding() {
    std::filesystem::create_directories(folder);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    SDL_SaveBMP(surface, good.c_str());
    SDL_FreeSurface(surface);
    SDL_Surface* clear = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(clear, nullptr, SDL_MapRGBA(clear->format, 200, 100, 50, 128));
    IMG_SavePNG(clear, translucent.c_str());
    SDL_FreeSurface(clear);
    std::ofstream(broken) << "not an image at all";
  }

  std::string folder = std::string(LW_TEST_OUTPUT_DIR) + "/decoder";
  std::string good = folder + "/good.bmp";
  std::string translucent = folder + "/translucent.png";
  std::string broken = folder + "/broken.png";
  std::string missing = folder + "/missing.png";
};

// Started or not, in the background or inline: the same image, or the same clear failure.
TEST_F(ImageDecoding, EveryWayOfAskingGivesTheImageOrWhyNot) {
  for (int workers : {0, 3}) {
    SCOPED_TRACE(workers);
    ImageDecoder decoder(workers);
    for (bool started : {true, false}) {
      if (started) {
        for (const auto& path : {good, broken, missing}) decoder.Start(path);
      }
      ImageDecoder::Decoded image = decoder.Take(good);
      ASSERT_NE(image.surface, nullptr);
      EXPECT_EQ(image.surface->w, 7);
      EXPECT_EQ(image.surface->h, 5);
      SDL_FreeSurface(image.surface);
      for (const auto& path : {broken, missing}) {
        ImageDecoder::Decoded failed = decoder.Take(path);
        EXPECT_EQ(failed.surface, nullptr) << path;
        EXPECT_FALSE(failed.error.empty()) << path;
      }
    }
  }
}

std::uint32_t PixelAt(SDL_Surface* surface, int x, int y) {
  SDL_LockSurface(surface);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  std::uint32_t pixel = 0;
  SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  SDL_UnlockSurface(surface);
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

// An image comes in the byte order of the canvas it is drawn into, an opaque one in the
// canvas's very format (drawing it is then a plain copy), with its colours unchanged; for
// canvases of other kinds it stays as it loads.
TEST_F(ImageDecoding, ImagesComeInTheCanvasByteOrderWithTheirColours) {
  constexpr std::uint32_t kAsLoaded = 0;
  struct Case {
    std::uint32_t canvas;
    std::uint32_t opaque;       // what the opaque image comes as
    std::uint32_t translucent;  // and the translucent one
  };
  const Case cases[] = {
      {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888},
      {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888},
      {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888},
      {SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888},
      {SDL_PIXELFORMAT_RGB565, kAsLoaded, kAsLoaded},
      {SDL_PIXELFORMAT_UNKNOWN, kAsLoaded, kAsLoaded},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(SDL_GetPixelFormatName(test.canvas));
    for (const auto& [path, expected] : {std::pair{good, test.opaque}, std::pair{translucent, test.translucent}}) {
      ImageDecoder::Decoded loaded = ImageDecoder::DecodeNow(path);
      ImageDecoder::Decoded kept = ImageDecoder::DecodeNow(path, test.canvas);
      ASSERT_NE(loaded.surface, nullptr) << path;
      ASSERT_NE(kept.surface, nullptr) << path;
      EXPECT_EQ(kept.surface->format->format, expected == kAsLoaded ? loaded.surface->format->format : expected) << path;
      EXPECT_EQ(PixelAt(kept.surface, 1, 1), PixelAt(loaded.surface, 1, 1)) << path;
      EXPECT_EQ(kept.facts.opaque, path == good);
      SDL_FreeSurface(loaded.surface);
      SDL_FreeSurface(kept.surface);
    }
  }
}

// A look ahead leaves the image to be taken; what is never taken is freed after a while (its
// screen may still show soon), and asked for again it still comes.
TEST_F(ImageDecoding, ALookAheadLeavesTheImageAndWhatIsNeverTakenIsFreedInTime) {
  for (bool started : {true, false}) {
    SCOPED_TRACE(started);
    ImageDecoder decoder(2);
    if (started) decoder.Start(good);
    const ImageDecoder::Decoded* seen = decoder.Peek(good);
    ASSERT_NE(seen, nullptr);
    ASSERT_NE(seen->surface, nullptr);
    EXPECT_TRUE(seen->facts.opaque);
    EXPECT_EQ(seen->facts.visible.w, 7);
    const ImageDecoder::Decoded* failed = decoder.Peek(broken);
    EXPECT_EQ(failed->surface, nullptr);
    EXPECT_FALSE(failed->error.empty());
    EXPECT_EQ(decoder.Untaken(), 2u);
    for (int call = 1; call < ImageDecoder::kKeepUntaken; ++call) decoder.DropUntaken();
    EXPECT_EQ(decoder.Untaken(), 2u) << "kept a while";
    ImageDecoder::Decoded taken = decoder.Take(good);
    ASSERT_NE(taken.surface, nullptr);
    SDL_FreeSurface(taken.surface);
    decoder.DropUntaken();
    EXPECT_EQ(decoder.Untaken(), 0u) << "then freed";
    ImageDecoder::Decoded again = decoder.Take(broken);
    EXPECT_EQ(again.surface, nullptr);
    decoder.Start(good);  // left for the destructor to free
  }
}

}  // namespace
