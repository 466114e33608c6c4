#pragma once
// Plays clips through SDL2_mixer on free channels, so clicks overlap. SDL2_mixer and the audio
// device are opened on a worker thread the backend starts when it is made: opening them can
// take tens of milliseconds (the library pulls in dozens of others; the device may have to
// reach a sound server), which must land neither in the start nor in a frame. A play asked for
// before they are open is skipped. Silent (with one warning) when the library or an audio
// device is not there. Plays: main thread only.
#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/audio/AudioBackend.h"

namespace Platform::Audio {

class MixerLibrary;

class SdlMixerBackend final : public IAudioBackend {
 public:
  explicit SdlMixerBackend(std::filesystem::path assetsRoot);
  ~SdlMixerBackend() override;
  void PlayOneShot(AudioClip& clip) override;
  // Whether sounds play: the device is open.
  bool IsOpen() const { return state_.load(std::memory_order_acquire) == State::Open; }
  // Blocks until the worker has opened the device or given up (tests; frames never wait).
  void FinishOpening();

 private:
  enum class State { Opening, Open, Off };
  // The worker's part: the library, then the device.
  void Open();

  std::filesystem::path assetsRoot_;
  const MixerLibrary* mixer_ = nullptr;  // written by the worker before state_ becomes Open
  std::atomic<State> state_ = State::Opening;
  std::thread opening_;
};

}  // namespace Platform::Audio
