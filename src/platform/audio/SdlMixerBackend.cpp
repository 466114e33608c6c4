#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>

#include <string>

#include "platform/audio/MixerLibrary.h"
#include "platform/log/Log.h"

namespace Platform::Audio {

SdlMixerBackend::SdlMixerBackend(std::filesystem::path assetsRoot)
    : assetsRoot_(std::move(assetsRoot)), libraryOpening_([] {
        std::string missing;
        MixerLibrary::Open(missing);  // warned there when it fails
      }) {}

SdlMixerBackend::~SdlMixerBackend() {
  libraryOpening_.join();
  if (state_ != State::Open) return;
  mixer_->haltChannel(-1);
  mixer_->closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::OpenDevice() {
  state_ = State::Off;
  std::string missing;
  // Waits for the worker if it is still opening the library.
  mixer_ = MixerLibrary::Open(missing);
  if (mixer_ == nullptr) return;  // warned where it was opened
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "); sounds are off");
    return;
  }
  if (mixer_->openAudio(44100, MIX_DEFAULT_FORMAT, 1, 512) != 0) {
    Log::Warning(std::string("Audio: cannot open the mixer (") + Mix_GetError() + "); sounds are off");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  mixer_->allocateChannels(8);
  state_ = State::Open;
}

void SdlMixerBackend::PlayOneShot(AudioClip& clip) {
  if (state_ == State::NotYetOpened) OpenDevice();
  if (state_ != State::Open) return;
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
