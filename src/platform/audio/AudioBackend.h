#pragma once
// Where one-shot plays go: SDL's own audio in the program, a recorder in tests.
// One-shot plays overlap: a second play while the first still sounds does not cut it off.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Platform::Audio {

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  virtual void PlayOneShot(AudioClip& clip) = 0;
};

// Keeps the names of the clips played, in order.
class RecordingAudioBackend final : public IAudioBackend {
 public:
  void PlayOneShot(AudioClip& clip) override { played_.push_back(clip.AssetPath()); }
  const std::vector<std::string>& Played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<std::string> played_;
};

// The backend every AudioSource plays through; none means silence.
void SetBackend(std::shared_ptr<IAudioBackend> backend);
IAudioBackend* Backend();

}  // namespace Platform::Audio
