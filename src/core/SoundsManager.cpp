#include "core/SoundsManager.h"

#include "platform/prefs/PreferenceStore.h"

namespace LoomwingMods {

void SoundsManager::SetIsSoundOn(bool on) {
  soundOn = on;
  Platform::PreferenceStore::Instance().SetInt(kSoundKey, on ? 1 : 0);
}

void SoundsManager::RestoreIsSoundOn() {
  auto& prefs = Platform::PreferenceStore::Instance();
  SetIsSoundOn(prefs.HasKey(kSoundKey) ? prefs.GetInt(kSoundKey) == 1 : kSoundOnByDefault);
}

void SoundsManager::OnCreate() { mainSource = GetComponent<Platform::Audio::AudioSource>(); }

void SoundsManager::PlayClick() {
  if (!soundOn || !mainSource || !clickClip) return;
  mainSource->PlayOneShot(*clickClip);
}

}  // namespace LoomwingMods
