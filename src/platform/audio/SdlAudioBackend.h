#pragma once
// Plays clips through SDL's own audio: each clip is a WAV loaded with SDL_LoadWAV (on its first
// play) and converted once to the stream's format; SDL's audio callback asks a OneShotMixer for
// the stream, so clicks overlap. The audio device is opened on a worker thread the backend
// starts when it is made: opening it can take tens of milliseconds (it may have to reach a
// sound server), which must land neither in the start nor in a frame. A play asked for before
// it is open is skipped. Silent (with one warning) when there is no audio device. Plays: main
// thread only.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <thread>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/OneShotMixer.h"

namespace Platform::Audio {

class SdlAudioBackend final : public IAudioBackend {
 public:
  // The stream the callback fills: mono 16-bit samples at this rate (what the click is made as);
  // SDL converts it to whatever the device takes.
  static constexpr int kSampleRate = 44100;

  // Paused: the device is opened but asks for nothing; a test pulls the stream itself (Pull), so
  // it hears exactly what SDL's thread would have, in virtual time.
  enum class Device { Playing, Paused };

  explicit SdlAudioBackend(std::filesystem::path assetsRoot, Device device = Device::Playing);
  ~SdlAudioBackend() override;
  void PlayOneShot(AudioClip& clip) override;
  // Whether sounds play: the device is open.
  bool IsOpen() const { return state_.load(std::memory_order_acquire) == State::Open; }
  // Blocks until the worker has opened the device or given up (tests; frames never wait).
  void FinishOpening();
  // The next samples of the stream, as SDL's audio callback gets them (tests).
  void Pull(std::span<std::int16_t> out);

 private:
  enum class State { Opening, Open, Off };
  // The worker's part.
  void Open(Device device);
  // A clip's samples in the stream's format, loaded on its first play; null (logged) when the
  // file cannot be read.
  std::shared_ptr<const OneShotMixer::Samples> SamplesOf(AudioClip& clip);
  static void FillStream(void* self, std::uint8_t* stream, int bytes);

  std::filesystem::path assetsRoot_;
  // Our own lock rather than SDL's device lock, so that a play and the callback's mix are ordered
  // whichever driver runs the callback (ThreadSanitizer found them unordered under SDL's lock).
  std::mutex mixerLock_;
  OneShotMixer mixer_;  // under mixerLock_
  std::uint32_t device_ = 0;  // written by the worker before state_ becomes Open
  std::atomic<State> state_ = State::Opening;
  std::thread opening_;
};

}  // namespace Platform::Audio
