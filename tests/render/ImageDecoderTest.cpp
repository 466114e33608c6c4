#include "platform/render/ImageDecoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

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
    std::ofstream(broken) << "not an image at all";
  }

  std::string folder = std::string(LW_TEST_OUTPUT_DIR) + "/decoder";
  std::string good = folder + "/good.bmp";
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
