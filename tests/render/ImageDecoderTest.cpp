#include "platform/render/ImageDecoder.h"
#include "platform/render/PngCodec.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <string>


namespace {

using Platform::Render::ImageDecoder;

// Writes a 32-bit picture of one colour as a PNG; `format` decides whether the file has alpha.
void WriteOneColour(const std::string& path, int width, int height, std::uint32_t format, std::uint8_t alpha) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, alpha));
  std::string error;
  EXPECT_TRUE(Platform::Render::PngCodec::WriteFile(surface, path, error)) << error;
  SDL_FreeSurface(surface);
}

// A folder with real PNGs (one without alpha, one with alpha that is opaque throughout, one
// translucent), a file that only claims to be one, and no fifth file.
class ImageDecoding : public ::testing::Test {
 protected:
  ImageDecoding() {
    std::filesystem::create_directories(folder);
    WriteOneColour(good, 7, 5, SDL_PIXELFORMAT_RGB24, 255);
    WriteOneColour(opaqueWithAlpha, 6, 4, SDL_PIXELFORMAT_ARGB8888, 255);
    WriteOneColour(translucent, 4, 3, SDL_PIXELFORMAT_ABGR8888, 128);
    std::ofstream(broken) << "not an image at all";
  }

  std::string folder = std::string(LW_TEST_OUTPUT_DIR) + "/decoder";
  std::string good = folder + "/good.png";
  std::string opaqueWithAlpha = folder + "/opaque_with_alpha.png";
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
  std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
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
    for (const auto& [path, expected] : {std::pair{good, test.opaque}, std::pair{opaqueWithAlpha, test.opaque},
                                         std::pair{translucent, test.translucent}}) {
      ImageDecoder::Decoded loaded = ImageDecoder::DecodeNow(path);
      ImageDecoder::Decoded kept = ImageDecoder::DecodeNow(path, test.canvas);
      ASSERT_NE(loaded.surface, nullptr) << path;
      ASSERT_NE(kept.surface, nullptr) << path;
      EXPECT_EQ(kept.surface->format->format, expected == kAsLoaded ? loaded.surface->format->format : expected) << path;
      EXPECT_EQ(PixelAt(kept.surface, 1, 1), PixelAt(loaded.surface, 1, 1)) << path;
      EXPECT_EQ(kept.facts.opaque, path != translucent);
      SDL_FreeSurface(loaded.surface);
      SDL_FreeSurface(kept.surface);
    }
  }
}

// What the decoder reads is what was written: each colour channel where the format puts it,
// from every byte order the writer is given (a screenshot's, a test's own pictures).
TEST_F(ImageDecoding, APictureWrittenReadsBackWithItsColoursFromEveryByteOrder) {
  for (std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888,
                               SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB24,
                               SDL_PIXELFORMAT_RGB565}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, SDL_BITSPERPIXEL(format), format);
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(format);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    const SDL_Rect corner{2, 1, 1, 1};
    SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 248, 132, 16, alpha ? 64 : 255));
    const std::string path = folder + "/written_" + SDL_GetPixelFormatName(format) + ".png";
    std::string error;
    ASSERT_TRUE(Platform::Render::PngCodec::WriteFile(surface, path, error)) << error;
    ImageDecoder::Decoded read = ImageDecoder::DecodeNow(path, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(read.surface, nullptr) << read.error;
    EXPECT_EQ(PixelAt(read.surface, 2, 1), PixelAt(surface, 2, 1));
    EXPECT_EQ(PixelAt(read.surface, 0, 0), 0xff000000u);
    EXPECT_EQ(read.facts.opaque, !alpha);
    SDL_FreeSurface(read.surface);
    SDL_FreeSurface(surface);
  }
  std::string error;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_FALSE(Platform::Render::PngCodec::WriteFile(surface, folder + "/no/such/folder/x.png", error));
  EXPECT_FALSE(error.empty());
  SDL_FreeSurface(surface);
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
