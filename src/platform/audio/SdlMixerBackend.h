#pragma once
// Plays clips through SDL2_mixer on free channels, so clicks overlap. Silent (with one
// warning) when no audio device can be opened.
#include <filesystem>

#include "platform/audio/AudioBackend.h"

namespace Platform::Audio {

class SdlMixerBackend final : public IAudioBackend {
 public:
  explicit SdlMixerBackend(std::filesystem::path assetsRoot);
  ~SdlMixerBackend() override;
  void PlayOneShot(AudioClip& clip) override;
  bool IsOpen() const { return open_; }

 private:
  std::filesystem::path assetsRoot_;
  bool open_ = false;
};

}  // namespace Platform::Audio
