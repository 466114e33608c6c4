// SDL2, libcurl, SDL_ttf and libpng are opened at run time, not linked: this program, which
// links the HTTP client, the sound backend and the renderer, maps none until it first calls
// SDL, sends a request, opens a font or decodes a picture, and then really uses each. Sound is
// SDL's own audio, and pictures are libpng's: neither SDL2_mixer nor SDL_image is ever mapped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "loader/MappedLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/FontSet.h"
#include "platform/render/ImageDecoder.h"
#include "platform/render/RenderLibraryPreload.h"
#include "platform/render/TtfTextMeasurer.h"
#include "support/TempFolder.h"

namespace LoaderTests {
namespace {

TEST(OpenOnFirstNeed, Sdl2IsMappedByTheFirstSdlCallAndDraws) {
  EXPECT_FALSE(IsMapped("libSDL2-2.0"));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  EXPECT_TRUE(IsMapped("libSDL2-2.0"));
  const SDL_Rect corner{2, 2, 2, 2};
  EXPECT_EQ(SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 10, 20, 30, 255)), 0);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(static_cast<const Uint32*>(surface->pixels)[3 * 4 + 3], surface->format, &r, &g, &b, &a);
  EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{10, 20, 30, 255}));
  EXPECT_EQ(static_cast<const Uint32*>(surface->pixels)[0], 0u) << "outside the filled corner";
  SDL_FreeSurface(surface);
}

TEST(OpenOnFirstNeed, LibcurlIsMappedByTheFirstRequest) {
  // The frame loop polls the client from the first frame on; that alone must load nothing.
  Platform::HttpClient::Instance().Poll();
  EXPECT_FALSE(IsMapped("libcurl"));

  Testing::TempFolder folder;
  folder.Write("note.txt", "read through curl");
  Platform::HttpRequest request = Platform::HttpRequest::ForFile(folder / "note.txt");
  request.WaitUntilDone();

  EXPECT_EQ(request.Result(), Platform::HttpResult::Success) << request.Error();
  EXPECT_EQ(request.Text(), "read through curl");
  EXPECT_TRUE(IsMapped("libcurl"));
}

TEST(OpenOnFirstNeed, LibpngIsMappedByTheFirstPictureAndDecodesIt) {
  // Before the fonts: FreeType, which SDL_ttf pulls in, maps libpng too.
  EXPECT_FALSE(IsMapped("libpng16"));
  const auto decoded =
      Platform::Render::ImageDecoder::DecodeNow(std::string(LW_SOURCE_ASSETS_DIR) + "/images/logo.png");
  ASSERT_NE(decoded.surface, nullptr) << decoded.error;
  EXPECT_EQ(decoded.surface->w, 720);
  SDL_FreeSurface(decoded.surface);
  EXPECT_TRUE(IsMapped("libpng16"));
}

TEST(OpenOnFirstNeed, TheSoundBackendOpensSdlsOwnAudioAndPlays) {
  Platform::Audio::SdlAudioBackend backend(LW_SOURCE_ASSETS_DIR, Platform::Audio::SdlAudioBackend::Device::Paused);
  Platform::Audio::AudioClip click("sounds/click.wav");
  backend.FinishOpening();
  ASSERT_TRUE(backend.IsOpen());
  backend.PlayOneShot(click);
  std::array<std::int16_t, 512> stream{};
  backend.Pull(stream);
  EXPECT_NE(click.backendData, nullptr);
  EXPECT_TRUE(std::any_of(stream.begin(), stream.end(), [](std::int16_t sample) { return sample != 0; }));
}

TEST(OpenOnFirstNeed, SdlTtfIsMappedByTheFirstTextMeasuredAndMeasuresIt) {
  auto fonts = std::make_shared<Platform::Render::FontSet>();
  Platform::Render::TtfTextMeasurer measurer(fonts);
  EXPECT_FALSE(IsMapped("libSDL2_ttf")) << "made early in a start, the fonts do not wait for SDL_ttf";
  EXPECT_GT(measurer.Width("M", 40.0f, false), 0.0f);
  EXPECT_TRUE(IsMapped("libSDL2_ttf"));
  ASSERT_TRUE(fonts->Available());
  // DejaVu Sans, not the fixed-width fallback: an "i" is far narrower than an "M".
  EXPECT_LT(measurer.Width("iiii", 40.0f, false) * 2.0f, measurer.Width("MMMM", 40.0f, false));
}

TEST(OpenOnFirstNeed, ThePreloadOpensWhatDrawingNeedsAndNeitherMixerNorImageLibrary) {
  { Platform::Render::RenderLibraryPreload preload; }
  for (const char* opened : {"libSDL2-2.0", "libSDL2_ttf", "libpng16"}) EXPECT_TRUE(IsMapped(opened)) << opened;
  for (const char* never : {"libSDL2_mixer", "libSDL2_image"}) EXPECT_FALSE(IsMapped(never)) << never;
}

}  // namespace
}  // namespace LoaderTests
