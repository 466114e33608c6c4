#include "platform/audio/SdlAudioBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/log/LogCapture.h"
#include "support/ExpectLog.h"

namespace {

using Platform::Audio::SdlAudioBackend;

// The backend on SDL's dummy audio driver, its device paused: the test is SDL's audio thread.
class SoundBackend : public ::testing::Test {
 protected:
  SoundBackend() { backend.FinishOpening(); }

  std::vector<std::int16_t> Pull(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    backend.Pull(samples);
    return samples;
  }

  SdlAudioBackend backend{LW_SOURCE_ASSETS_DIR, SdlAudioBackend::Device::Paused};
  Platform::Audio::AudioClip click{"sounds/click.wav"};
};

// The click loads through SDL_LoadWAV; a second tap 10 ms after the first is heard beside it:
// the stream is the two clicks summed (clipped), the first one not cut off.
TEST_F(SoundBackend, TwoOverlappingClicksBothSound) {
  ASSERT_TRUE(backend.IsOpen());
  backend.PlayOneShot(click);
  const std::vector<std::int16_t> alone = Pull(SdlAudioBackend::kSampleRate / 5);
  ASSERT_TRUE(std::any_of(alone.begin(), alone.end(), [](std::int16_t s) { return s != 0; })) << "the click sounds";
  const auto length = static_cast<std::size_t>(std::find_if(alone.rbegin(), alone.rend(), [](std::int16_t s) { return s != 0; }).base() - alone.begin());
  ASSERT_LT(length, alone.size()) << "and ends";

  constexpr std::size_t kLater = SdlAudioBackend::kSampleRate / 100;
  backend.PlayOneShot(click);
  std::vector<std::int16_t> both = Pull(kLater);
  backend.PlayOneShot(click);
  const std::vector<std::int16_t> rest = Pull(alone.size() - kLater);
  both.insert(both.end(), rest.begin(), rest.end());

  std::size_t differs = 0;
  for (std::size_t i = 0; i < both.size(); ++i) {
    const int second = i >= kLater ? alone[i - kLater] : 0;
    ASSERT_EQ(both[i], static_cast<std::int16_t>(std::clamp(alone[i] + second, -32768, 32767))) << "sample " << i;
    if (both[i] != alone[i]) ++differs;
  }
  EXPECT_GT(differs, length / 2) << "the second click is heard through most of its length";
}

TEST_F(SoundBackend, ASoundThatCannotBeLoadedIsSkippedWithAWarningEachTime) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "Audio: cannot load"};
  Platform::LogCapture log;
  Platform::Audio::AudioClip missing("sounds/missing.wav");
  backend.PlayOneShot(missing);
  backend.PlayOneShot(missing);
  EXPECT_EQ(missing.backendData, nullptr);
  const auto silence = Pull(512);
  EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](std::int16_t s) { return s == 0; }));
  EXPECT_THAT(log.TextsStartingWith("Audio:"), testing::SizeIs(2));
}

}  // namespace
