#include "platform/audio/MixerLibrary.h"

#include "platform/loader/SharedLibrary.h"
#include "platform/log/Log.h"

namespace Platform::Audio {
namespace {

// The soname of the SDL2_mixer the build compiles against (Debian's libsdl2-mixer-2.0-0); the
// unversioned name comes only with the -dev package.
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

}  // namespace

const MixerLibrary* MixerLibrary::Open(std::string& error) { return Loader::LoadOnce<MixerLibrary>(error); }

std::optional<MixerLibrary> MixerLibrary::Load(std::string& error) {
  Loader::SharedLibrary library(Loader::SharedLibrary::NameOr("LOOMWING_LIBSDL2_MIXER", kSoname));
  MixerLibrary mixer;
  library.Resolve(mixer.openAudio, "Mix_OpenAudio");
  library.Resolve(mixer.allocateChannels, "Mix_AllocateChannels");
  library.Resolve(mixer.loadWavRw, "Mix_LoadWAV_RW");
  library.Resolve(mixer.freeChunk, "Mix_FreeChunk");
  library.Resolve(mixer.playChannelTimed, "Mix_PlayChannelTimed");
  library.Resolve(mixer.haltChannel, "Mix_HaltChannel");
  library.Resolve(mixer.closeAudio, "Mix_CloseAudio");
  error = library.Failure("SDL2_mixer");
  if (!error.empty()) {
    Log::Warning("Audio: " + error + "; sounds are off");
    return std::nullopt;
  }
  return mixer;
}

}  // namespace Platform::Audio
