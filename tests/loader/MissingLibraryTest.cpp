// When libcurl or SDL2_mixer cannot be opened (this program is pointed at files that do not
// exist), every request fails at once with the reason and sound is off, each with one log line,
// and nothing crashes or waits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/log/LogCapture.h"
#include "platform/net/FileUrl.h"
#include "platform/net/HttpRequest.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace LoaderTests {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(MissingLibrary, EveryRequestFailsAtOnceWithTheReasonLoggedOnce) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "libcurl could not be opened"};
  Platform::LogCapture log;
  Testing::TempFolder folder;
  folder.Write("note.txt", "unread");

  for (const std::string& url : {Platform::FileUrl(folder / "note.txt"), std::string("https://example.com/keys.json"),
                                 Platform::FileUrl(folder / "note.txt")}) {
    Platform::HttpRequest request(url);
    request.Send();
    EXPECT_TRUE(request.IsDone()) << url;
    request.WaitUntilDone();  // returns at once: nothing is running
    EXPECT_EQ(request.Result(), Platform::HttpResult::ConnectionError) << url;
    EXPECT_THAT(request.Error(), HasSubstr("libcurl could not be opened")) << url;
    EXPECT_THAT(request.Error(), HasSubstr(LW_MISSING_LIBCURL)) << url;
    EXPECT_TRUE(request.Bytes().empty());
  }
  EXPECT_THAT(log.TextsStartingWith("HTTP client:"), ElementsAre(HasSubstr("libcurl could not be opened")));
}

TEST(MissingLibrary, AbortingAnUnsentRequestNamesNoUrlItCannotRedact) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "libcurl could not be opened"};
  Platform::HttpRequest request("https://user:secret@example.com/keys.json?token=1");
  request.Abort();
  EXPECT_EQ(request.Result(), Platform::HttpResult::ConnectionError);
  EXPECT_THAT(request.Error(), HasSubstr("request aborted"));
  EXPECT_THAT(request.Error(), testing::Not(HasSubstr("secret")));
}

TEST(MissingLibrary, SoundIsOffWithOneWarningAndPlaysAreIgnored) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "SDL2_mixer could not be opened"};
  Platform::LogCapture log;
  Platform::Audio::AudioClip click("sounds/click.wav");
  // Two backends, whose workers ask for the library at about the same time.
  Platform::Audio::SdlMixerBackend backend(LW_SOURCE_ASSETS_DIR);
  Platform::Audio::SdlMixerBackend second(LW_SOURCE_ASSETS_DIR);
  backend.FinishOpening();
  second.FinishOpening();

  backend.PlayOneShot(click);
  backend.PlayOneShot(click);
  second.PlayOneShot(click);

  EXPECT_FALSE(backend.IsOpen());
  EXPECT_FALSE(second.IsOpen());
  EXPECT_EQ(click.backendData, nullptr);
  EXPECT_THAT(log.TextsStartingWith("Audio:"),
              ElementsAre(AllOf(HasSubstr("SDL2_mixer could not be opened"), HasSubstr(LW_MISSING_MIXER))));
}

}  // namespace
}  // namespace LoaderTests
