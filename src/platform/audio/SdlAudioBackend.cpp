#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/log/Log.h"

namespace Platform::Audio {
namespace {

constexpr SDL_AudioFormat kStreamFormat = AUDIO_S16SYS;
constexpr Uint8 kStreamChannels = 1;
// About 12 ms a callback: a tap is heard at once, and the callback is not woken too often.
constexpr Uint16 kStreamSamples = 512;

// `samples` of a WAV in `format`, converted to the stream's; empty when SDL cannot.
OneShotMixer::Samples ToStreamFormat(const SDL_AudioSpec& format, const Uint8* samples, Uint32 bytes) {
  SDL_AudioCVT conversion;
  const int needed = SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, kStreamFormat,
                                       kStreamChannels, SdlAudioBackend::kSampleRate);
  if (needed < 0) return {};
  std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(conversion.len_mult, 1)));
  std::memcpy(buffer.data(), samples, bytes);
  conversion.buf = buffer.data();
  conversion.len = static_cast<int>(bytes);
  if (needed == 1 && SDL_ConvertAudio(&conversion) != 0) return {};
  const std::size_t converted = static_cast<std::size_t>(needed == 1 ? conversion.len_cvt : conversion.len);
  OneShotMixer::Samples result(converted / sizeof(std::int16_t));
  std::memcpy(result.data(), buffer.data(), result.size() * sizeof(std::int16_t));
  return result;
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(std::filesystem::path assetsRoot, Device device)
    : assetsRoot_(std::move(assetsRoot)), opening_([this, device] {
        Open(device);
        // SDL frees what it keeps per thread (its error text) for a thread it did not start
        // only when told.
        SDL_TLSCleanup();
      }) {}

SdlAudioBackend::~SdlAudioBackend() {
  FinishOpening();
  if (!IsOpen()) return;
  SDL_CloseAudioDevice(device_);  // the callback has returned for good once this returns
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::FinishOpening() {
  if (opening_.joinable()) opening_.join();
}

void SdlAudioBackend::Open(Device device) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "); sounds are off");
    state_.store(State::Off, std::memory_order_release);
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = kStreamFormat;
  wanted.channels = kStreamChannels;
  wanted.samples = kStreamSamples;
  wanted.callback = &SdlAudioBackend::FillStream;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts the stream for the device, so the mix stays this simple.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    Log::Warning(std::string("Audio: cannot open the audio device (") + SDL_GetError() + "); sounds are off");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_.store(State::Off, std::memory_order_release);
    return;
  }
  if (device == Device::Playing) SDL_PauseAudioDevice(device_, 0);
  state_.store(State::Open, std::memory_order_release);
}

void SdlAudioBackend::FillStream(void* self, std::uint8_t* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  const std::lock_guard lock(backend->mixerLock_);
  backend->mixer_.Mix({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

void SdlAudioBackend::Pull(std::span<std::int16_t> out) {
  if (!IsOpen()) return;
  const std::lock_guard lock(mixerLock_);
  mixer_.Mix(out);
}

std::shared_ptr<const OneShotMixer::Samples> SdlAudioBackend::SamplesOf(AudioClip& clip) {
  if (clip.backendData) return std::static_pointer_cast<const OneShotMixer::Samples>(clip.backendData);
  const std::string path = (assetsRoot_ / clip.AssetPath()).string();
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(path.c_str(), &format, &samples, &bytes) == nullptr) {
    Log::Warning("Audio: cannot load " + path + " (" + SDL_GetError() + ")");
    return nullptr;
  }
  auto converted = std::make_shared<const OneShotMixer::Samples>(ToStreamFormat(format, samples, bytes));
  SDL_FreeWAV(samples);
  if (converted->empty()) {
    Log::Warning("Audio: cannot play " + path + " (" + SDL_GetError() + ")");
    return nullptr;
  }
  clip.backendData = std::const_pointer_cast<OneShotMixer::Samples>(converted);
  return converted;
}

void SdlAudioBackend::PlayOneShot(AudioClip& clip) {
  // Still opening (only in the first moments of a run), or off: no sound.
  if (!IsOpen()) return;
  auto samples = SamplesOf(clip);
  if (!samples) return;
  const std::lock_guard lock(mixerLock_);
  mixer_.Play(std::move(samples));
}

}  // namespace Platform::Audio
