#pragma once
// Plays the click of every button and owns the persisted sound switch ("sound": 1 on, 0 off):
// its default, how it is restored at start-up and how it is stored.
#include <memory>

#include "core/interfaces/ISoundsManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace LoomwingMods {

class SoundsManager : public Platform::Component, public Locator::Interfaces::ISoundsManager {
 public:
  static constexpr const char* kSoundKey = "sound";
  // The switch before the user has ever set it.
  static constexpr bool kSoundOnByDefault = true;

  // Scene setting.
  std::shared_ptr<Platform::Audio::AudioClip> clickClip;

  static bool IsSoundOn() { return soundOn; }
  // Sets the switch, then stores it under "sound".
  static void SetIsSoundOn(bool on);
  // The switch as stored (on only for a stored 1), or the default when nothing is stored yet;
  // stored either way. The application core runs it once, at start-up.
  static void RestoreIsSoundOn();

  void PlayClick() override;

 protected:
  void OnCreate() override;

 private:
  Platform::Audio::AudioSource* mainSource = nullptr;
  static inline bool soundOn = false;
};

}  // namespace LoomwingMods
