#include "platform/audio/AudioSource.h"

#include <mutex>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/MainThread.h"

namespace Platform::Audio {
namespace {

std::shared_ptr<IAudioBackend>& CurrentBackend() {
  static std::shared_ptr<IAudioBackend> backend;
  return backend;
}

}  // namespace

void SetBackend(std::shared_ptr<IAudioBackend> backend) { CurrentBackend() = std::move(backend); }

IAudioBackend* Backend() { return CurrentBackend().get(); }

void AudioSource::PlayOneShot(AudioClip& clip) {
  MainThread::Check("AudioSource::PlayOneShot");
  if (auto* backend = Backend()) backend->PlayOneShot(clip);
}

}  // namespace Platform::Audio
