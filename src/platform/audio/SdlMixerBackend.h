#pragma once
// Plays clips through SDL2_mixer on free channels, so clicks overlap. SDL2_mixer starts opening
// on a worker thread when the backend is made, so that neither the start nor the first click
// waits for it; the audio device opens on the first play. Silent (with one warning) when the
// library or an audio device is not there. Main thread only, but for that worker.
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
  // Whether sounds play (from the first play on, which opens the device).
  bool IsOpen() const { return state_ == State::Open; }

 private:
  enum class State { NotYetOpened, Open, Off };
  void OpenDevice();

  std::filesystem::path assetsRoot_;
  const MixerLibrary* mixer_ = nullptr;
  State state_ = State::NotYetOpened;
  std::jthread libraryOpening_;
};

}  // namespace Platform::Audio
