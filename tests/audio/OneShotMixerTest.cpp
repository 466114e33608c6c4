#include "platform/audio/OneShotMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Platform::Audio::OneShotMixer;

std::shared_ptr<const OneShotMixer::Samples> Sound(std::size_t length, std::int16_t first, std::int16_t step) {
  auto samples = std::make_shared<OneShotMixer::Samples>(length);
  for (std::size_t i = 0; i < length; ++i) (*samples)[i] = static_cast<std::int16_t>(first + step * static_cast<int>(i % 50));
  return samples;
}

std::int16_t Clipped(int sum) { return static_cast<std::int16_t>(std::clamp(sum, -32768, 32767)); }

// Pulls `total` samples in pieces of the given sizes, the last size repeated.
std::vector<std::int16_t> Pull(OneShotMixer& mixer, std::size_t total, const std::vector<std::size_t>& pieces) {
  std::vector<std::int16_t> out(total, 1234);
  std::size_t at = 0;
  for (std::size_t piece = 0; at < total; ++piece) {
    const std::size_t length = std::min(pieces[std::min(piece, pieces.size() - 1)], total - at);
    mixer.Mix({out.data() + at, length});
    at += length;
  }
  return out;
}

// A second sound started while the first plays is heard beside it, not in its place: the
// stream is their sum, clipped at both ends of the sample range, then silence once both end;
// however the audio thread cuts the stream into pieces.
TEST(OneShotMixer, OverlappingSoundsAreSummedAndClippedWhateverThePieces) {
  struct Case {
    const char* what;
    std::int16_t first, firstStep, second, secondStep;
  };
  const Case cases[] = {
      {"quiet sounds add up", 100, 3, -40, 5},
      {"loud ones clip at the top", 30000, 10, 29000, 7},
      {"and at the bottom", -30000, -10, -29000, -7},
  };
  const std::vector<std::vector<std::size_t>> piecings = {{512}, {7, 300, 1000}, {256}, {1}};
  for (const Case& test : cases) {
    for (const auto& pieces : piecings) {
      SCOPED_TRACE(std::string(test.what) + ", first piece " + std::to_string(pieces.front()));
      OneShotMixer mixer;
      const auto a = Sound(2000, test.first, test.firstStep);
      const auto b = Sound(1500, test.second, test.secondStep);
      constexpr std::size_t kLater = 441;  // 10 ms at 44.1 kHz
      mixer.Play(a);
      std::vector<std::int16_t> out = Pull(mixer, kLater, pieces);
      mixer.Play(b);
      EXPECT_EQ(mixer.Playing(), 2u);
      const auto rest = Pull(mixer, 2500, pieces);
      out.insert(out.end(), rest.begin(), rest.end());
      for (std::size_t i = 0; i < out.size(); ++i) {
        int expected = i < a->size() ? (*a)[i] : 0;
        if (i >= kLater && i - kLater < b->size()) expected += (*b)[i - kLater];
        ASSERT_EQ(out[i], Clipped(expected)) << "sample " << i;
      }
      EXPECT_EQ(mixer.Playing(), 0u);
    }
  }
}

// With every voice sounding, a new play takes the voice nearest its end; the others go on.
TEST(OneShotMixer, ANewPlayWithEveryVoiceBusyTakesTheOneNearestItsEnd) {
  OneShotMixer mixer;
  for (std::size_t voice = 0; voice < OneShotMixer::kVoices; ++voice) {
    mixer.Play(Sound(100 + 10 * voice, 1, 0));  // voice 0 ends first
  }
  std::vector<std::int16_t> out(50);
  mixer.Mix(out);
  EXPECT_EQ(out[0], static_cast<std::int16_t>(OneShotMixer::kVoices));
  mixer.Play(Sound(1000, 100, 0));
  EXPECT_EQ(mixer.Playing(), OneShotMixer::kVoices);
  mixer.Mix(out);
  EXPECT_EQ(out[0], static_cast<std::int16_t>(OneShotMixer::kVoices - 1 + 100)) << "seven old voices and the new one";
  mixer.Play(nullptr);
  mixer.Play(std::make_shared<const OneShotMixer::Samples>());
  EXPECT_EQ(mixer.Playing(), OneShotMixer::kVoices) << "nothing to play takes no voice";
}

}  // namespace
