#pragma once
// Internal to the SDL2_mixer backend. SDL2_mixer, opened at run time rather than linked, so a
// run that plays no sound (--version, the command-line import, the headless tour) never maps it
// nor what it pulls in (FluidSynth, JACK, PulseAudio, libsndfile, ...). The backend is compiled
// against <SDL_mixer.h> for its types and calls the mixer only through this table. The library
// opened is $LOOMWING_LIBSDL2_MIXER when set (tests), otherwise SDL2_mixer's soname.
// Thread-safe.
#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace Platform::Audio {

class MixerLibrary {
 public:
  // The library with every function resolved (on the first call in the process), or null with
  // `error` saying why. A failure is logged once, as a warning, and not retried.
  static const MixerLibrary* Open(std::string& error);
  // What Open does on its first call.
  static std::optional<MixerLibrary> Load(std::string& error);

  decltype(&::Mix_OpenAudio) openAudio = nullptr;
  decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
  // Mix_LoadWAV is a macro over this in older releases: with SDL_RWFromFile, it works in all.
  decltype(&::Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&::Mix_FreeChunk) freeChunk = nullptr;
  // Mix_PlayChannel is, likewise, this with no time limit (-1).
  decltype(&::Mix_PlayChannelTimed) playChannelTimed = nullptr;
  decltype(&::Mix_HaltChannel) haltChannel = nullptr;
  decltype(&::Mix_CloseAudio) closeAudio = nullptr;
};

}  // namespace Platform::Audio
