#include "platform/audio/OneShotMixer.h"

#include <algorithm>
#include <limits>

namespace Platform::Audio {

void OneShotMixer::Play(std::shared_ptr<const Samples> sound) {
  if (!sound || sound->empty()) return;
  auto voice = std::min_element(voices_.begin(), voices_.end(),
                                [](const Voice& a, const Voice& b) { return a.Left() < b.Left(); });
  voice->sound = std::move(sound);
  voice->position = 0;
}

void OneShotMixer::Mix(std::span<std::int16_t> out) {
  // Summed in blocks on the stack: the audio thread must not wait for the allocator. A sum of
  // kVoices samples fits an int32 by far; it is clipped once, at the end.
  constexpr std::size_t kBlock = 256;
  constexpr std::int32_t kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr std::int32_t kHighest = std::numeric_limits<std::int16_t>::max();
  for (std::size_t start = 0; start < out.size(); start += kBlock) {
    const std::size_t length = std::min(kBlock, out.size() - start);
    std::array<std::int32_t, kBlock> sum{};
    for (Voice& voice : voices_) {
      if (!voice.sound) continue;
      const std::size_t count = std::min(length, voice.Left());
      const std::int16_t* from = voice.sound->data() + voice.position;
      for (std::size_t i = 0; i < count; ++i) sum[i] += from[i];
      voice.position += count;
      if (voice.Left() == 0) voice.sound.reset();
    }
    for (std::size_t i = 0; i < length; ++i) {
      out[start + i] = static_cast<std::int16_t>(std::clamp(sum[i], kLowest, kHighest));
    }
  }
}

std::size_t OneShotMixer::Playing() const {
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.sound != nullptr; }));
}

}  // namespace Platform::Audio
