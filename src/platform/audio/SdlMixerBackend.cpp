#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/log/Log.h"

namespace Platform::Audio {

SdlMixerBackend::SdlMixerBackend(std::filesystem::path assetsRoot) : assetsRoot_(std::move(assetsRoot)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "); sounds are off");
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 512) != 0) {
    Log::Warning(std::string("Audio: cannot open the mixer (") + Mix_GetError() + "); sounds are off");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(8);
  open_ = true;
}

SdlMixerBackend::~SdlMixerBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::PlayOneShot(AudioClip& clip) {
  if (!open_) return;
  if (!clip.backendData) {
    std::string path = (assetsRoot_ / clip.AssetPath()).string();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      Log::Warning("Audio: cannot load " + path + " (" + Mix_GetError() + ")");
      return;
    }
    clip.backendData = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
  }
  // Channel -1: the first free one, so a second click does not cut off the first.
  Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.backendData.get()), 0);
}

}  // namespace Platform::Audio
