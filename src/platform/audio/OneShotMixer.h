#pragma once
// Mixes overlapping one-shot sounds into one stream of 16-bit samples: each play is a voice that
// runs from its sound's start to its end, and the voices sounding at a moment are added up,
// clipped to the sample range (a saturating sum), so a second play never cuts off the first.
// Not thread-safe: the audio backend calls it under a lock of its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform::Audio {

class OneShotMixer {
 public:
  // A sound's samples, in the output's own rate and channel layout.
  using Samples = std::vector<std::int16_t>;
  // More than a tap can overlap: a click is about 50 ms long.
  static constexpr std::size_t kVoices = 8;

  // Starts `sound` from its beginning beside whatever plays. With every voice busy, the one
  // nearest its end gives way: the newest play is the one a player waits to hear.
  void Play(std::shared_ptr<const Samples> sound);
  // Writes the next `out.size()` samples of the mix: silence where nothing plays.
  void Mix(std::span<std::int16_t> out);
  // The voices still sounding.
  std::size_t Playing() const;

 private:
  struct Voice {
    std::shared_ptr<const Samples> sound;  // none: the voice is free
    std::size_t position = 0;
    std::size_t Left() const { return sound ? sound->size() - position : 0; }
  };
  std::array<Voice, kVoices> voices_;
};

}  // namespace Platform::Audio
