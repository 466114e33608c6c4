// libcurl and SDL2_mixer are opened at run time, not linked: this program, which links the HTTP
// client and the sound backend, maps neither until it first sends a request or makes the sound
// backend, and then really uses both.
#include <gtest/gtest.h>

#include "loader/MappedLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "support/TempFolder.h"

namespace LoaderTests {
namespace {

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

}  // namespace
}  // namespace LoaderTests
