#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>

#include <string>

#include "platform/audio/MixerLibrary.h"
#include "platform/log/Log.h"

namespace Platform::Audio {

SdlMixerBackend::SdlMixerBackend(std::filesystem::path assetsRoot)
    : assetsRoot_(std::move(assetsRoot)), opening_([this] {
        Open();
        // SDL frees what it keeps per thread (its error text) for a thread it did not start
        // only when told.
        SDL_TLSCleanup();
      }) {}

SdlMixerBackend::~SdlMixerBackend() {
  FinishOpening();
  if (!IsOpen()) return;
  mixer_->haltChannel(-1);
  mixer_->closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::FinishOpening() {
  if (opening_.joinable()) opening_.join();
}

void SdlMixerBackend::Open() {
  std::string missing;
  const MixerLibrary* mixer = MixerLibrary::Open(missing);
  if (mixer == nullptr) {  // warned where it was opened
    state_.store(State::Off, std::memory_order_release);
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "); sounds are off");
    state_.store(State::Off, std::memory_order_release);
    return;
  }
  if (mixer->openAudio(44100, MIX_DEFAULT_FORMAT, 1, 512) != 0) {
    Log::Warning(std::string("Audio: cannot open the mixer (") + Mix_GetError() + "); sounds are off");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_.store(State::Off, std::memory_order_release);
    return;
  }
  mixer->allocateChannels(8);
  mixer_ = mixer;
  state_.store(State::Open, std::memory_order_release);
}

void SdlMixerBackend::PlayOneShot(AudioClip& clip) {
  // Still opening (only in the first moments of a run), or off: no sound.
  if (!IsOpen()) return;
  if (!clip.backendData) {
    std::string path = (assetsRoot_ / clip.AssetPath()).string();
    Mix_Chunk* chunk = mixer_->loadWavRw(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk) {
      Log::Warning("Audio: cannot load " + path + " (" + Mix_GetError() + ")");
      return;
    }
    clip.backendData = std::shared_ptr<void>(
        chunk, [mixer = mixer_](void* c) { mixer->freeChunk(static_cast<Mix_Chunk*>(c)); });
  }
  // Channel -1: the first free one, so a second click does not cut off the first.
  mixer_->playChannelTimed(-1, static_cast<Mix_Chunk*>(clip.backendData.get()), 0, -1);
}

}  // namespace Platform::Audio
