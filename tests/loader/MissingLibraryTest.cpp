// When libcurl, SDL_ttf or libpng cannot be opened (this program is pointed at files that do
// not exist), or there is no audio device (an audio driver SDL does not have), every request
// fails at once with the reason, sound is off, text is measured by the fallback and not drawn,
// pictures are left out, each with one log line, and nothing crashes or waits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SampleScene.h"
#include "platform/render/FontSet.h"
#include "platform/render/ImageDecoder.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/log/LogCapture.h"
#include "platform/net/FileUrl.h"
#include "platform/net/HttpRequest.h"
#include "support/ExpectLog.h"
#include "support/SceneFixture.h"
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

TEST(MissingLibrary, WithoutAnAudioDeviceSoundIsOffWithOneWarningAndPlaysAreIgnored) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "no audio device"};
  Platform::LogCapture log;
  Platform::Audio::AudioClip click("sounds/click.wav");
  Platform::Audio::SdlAudioBackend backend(LW_SOURCE_ASSETS_DIR);
  backend.FinishOpening();

  backend.PlayOneShot(click);
  backend.PlayOneShot(click);

  EXPECT_FALSE(backend.IsOpen());
  EXPECT_EQ(click.backendData, nullptr);
  EXPECT_THAT(log.TextsStartingWith("Audio:"), ElementsAre(AllOf(HasSubstr("no audio device"), HasSubstr(LW_MISSING_AUDIO))));
}

// The sample screen has text, and its header is given a picture from the assets.
class WithoutFontsOrPictures : public ::testing::Test {
 protected:
  WithoutFontsOrPictures() { Platform::UI::Screen::Reset(); }
  ~WithoutFontsOrPictures() override { Platform::UI::Screen::Reset(); }

  // Whichever test runs first opens (and fails to open) both libraries.
  Testing::ExpectLog noFonts{Platform::Log::Level::Warning, "SDL_ttf could not be opened"};
  Testing::ExpectLog noPictures{Platform::Log::Level::Warning, "libpng could not be opened"};
  Platform::LogCapture log;
  Testing::SceneFixture fixture;
  Platform::Host::HeadlessHost host{*fixture.scene, fixture.clock, 1080, 1920, [] {
                                      Platform::Host::HostOptions options;
                                      options.assetsRoot = LW_SOURCE_ASSETS_DIR;
                                      return options;
                                    }()};
  Platform::Host::SampleScene sample{*fixture.scene};
};

TEST_F(WithoutFontsOrPictures, TextIsMeasuredByTheFallbackAndTheScreenStillDraws) {
  sample.header->SetSprite("images/logo.png");
  host.DrawEachFrame(true);
  host.RunFrames(2);

  auto fonts = std::make_shared<Platform::Render::FontSet>();
  EXPECT_FALSE(fonts->Available());
  Platform::Render::TtfTextMeasurer measurer(fonts);
  EXPECT_GT(measurer.Width("Install", 40.0f, false), 0.0f);
  EXPECT_GT(sample.cardText->PreferredHeight(), 0.0f);
  EXPECT_THAT(log.TextsStartingWith("Fonts:"),
              ElementsAre(AllOf(HasSubstr("SDL_ttf could not be opened"), HasSubstr(LW_MISSING_TTF))));
  EXPECT_TRUE(log.TextsStartingWith("Font ").empty()) << "no line per font or size";
}

TEST_F(WithoutFontsOrPictures, PicturesAreLeftOutAndAScreenshotSaysWhy) {
  Testing::ExpectLog unsaved{Platform::Log::Level::Error, "Screenshot could not be written"};
  Testing::TempFolder folder;
  sample.header->SetSprite("images/logo.png");
  host.DrawEachFrame(true);
  host.RunFrames(2);

  Platform::Render::ImageDecoder decoder(0);
  const auto decoded = decoder.DecodeNow(std::string(LW_SOURCE_ASSETS_DIR) + "/images/logo.png");
  EXPECT_EQ(decoded.surface, nullptr);
  EXPECT_FALSE(host.Screenshot((folder / "shot.png").string()));
  EXPECT_THAT(log.TextsStartingWith("Screenshot could not be written"), ElementsAre(HasSubstr("libpng is missing")));
  EXPECT_TRUE(log.TextsStartingWith("Image could not be loaded").empty()) << "no line per picture";
}

}  // namespace
}  // namespace LoaderTests
