// SDL2, libcurl, SDL2_mixer, SDL_ttf and SDL_image are opened at run time, not linked: this
// program, which links the HTTP client, the sound backend and the renderer, maps none until it
// first calls SDL, sends a request, makes the sound backend, opens a font or decodes a picture,
// and then really uses each.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "loader/MappedLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlMixerBackend.h"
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

TEST(OpenOnFirstNeed, SdlMixerIsMappedByTheSoundBackendAndPlays) {
  EXPECT_FALSE(IsMapped("libSDL2_mixer"));
  {
    Platform::Audio::SdlMixerBackend backend(LW_SOURCE_ASSETS_DIR);
    Platform::Audio::AudioClip click("sounds/click.wav");
    backend.FinishOpening();
    EXPECT_TRUE(backend.IsOpen());
    backend.PlayOneShot(click);
    EXPECT_NE(click.backendData, nullptr);
  }
  EXPECT_TRUE(IsMapped("libSDL2_mixer"));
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

TEST(OpenOnFirstNeed, SdlImageIsMappedByThePreloadAndDecodes) {
  EXPECT_FALSE(IsMapped("libSDL2_image"));
  { Platform::Render::RenderLibraryPreload preload; }
  EXPECT_TRUE(IsMapped("libSDL2_image"));
  Platform::Render::ImageDecoder decoder(0);
  const auto decoded = decoder.DecodeNow(std::string(LW_SOURCE_ASSETS_DIR) + "/images/logo.png");
  ASSERT_NE(decoded.surface, nullptr) << decoded.error;
  EXPECT_EQ(decoded.surface->w, 720);
  SDL_FreeSurface(decoded.surface);
}

}  // namespace
}  // namespace LoaderTests
