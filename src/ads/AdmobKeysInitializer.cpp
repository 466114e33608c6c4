/*
 * Builds one shared key record from the defaults overlaid with the stored JSON, and later overlays
 * a downloaded JSON on it. Both steps write into the same object, so whoever holds the pointer
 * sees the new values. OnCreate has to run before CheckKeys, whose callback receives that record.
 */
#include "ads/AdmobKeysInitializer.h"

#include "core/TextDownloader.h"
#include "platform/scene/Ref.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace LoomwingMods::Utilities {

void AdmobKeysInitializer::OnCreate() {
  SingletonBase<AdmobKeysInitializer>::OnCreate();
  // Also in a duplicate that has just been scheduled for destruction.
  actualAppKeys = std::make_shared<AdmobKeysConfigModel>(defaultAppKeys.Clone());
  auto& prefs = Platform::PreferenceStore::Instance();
  if (prefs.HasKey(kAdmobKeysKey)) {
    if (!actualAppKeys->ReadJsonOver(prefs.GetString(kAdmobKeysKey))) {
      // The cache stays as it is, so nothing it held is lost.
      Platform::Log::Warning("->> AdmobKeys: the cached keys are not a JSON object; using the defaults");
    }
    return;
  }
  std::string json = actualAppKeys->ToJson();
  prefs.SetString(kAdmobKeysKey, json);
  Platform::Log::Warning("->> AdmobKeys: " + json);
  prefs.Save();
}

void AdmobKeysInitializer::CheckKeys(KeysCallback callback) {
  // Later calls end here, and their callback is neither stored nor run.
  if (!isFirstCall) return;
  isFirstCall = false;
  if (isEnabled) {
    // Stored before the request starts, so it is in place however soon the answer comes.
    readyCallback = std::move(callback);
    Platform::Ref<AdmobKeysInitializer> self(this);
    TextDownloader::Instance()->DownloadConfig(configUrl, [self](const std::optional<std::string>& text) {
      if (self) self->HandleInternetConnectionCallback(text);
    });
  } else if (callback) {
    callback(actualAppKeys);
  }
}

void AdmobKeysInitializer::HandleInternetConnectionCallback(const std::optional<std::string>& resultJson) {
  if (resultJson) {
    if (actualAppKeys->ReadJsonOver(*resultJson)) {
      auto& prefs = Platform::PreferenceStore::Instance();
      prefs.SetString(kAdmobKeysKey, *resultJson);
      prefs.Save();
    } else {
      Platform::Log::Warning("->> AdmobKeys: the downloaded keys are not a JSON object; keeping the keys in use");
    }
  }
  // Also reached after a failed download or unreadable JSON, so the caller still continues with
  // the keys in use.
  if (readyCallback) readyCallback(actualAppKeys);
}

}  // namespace LoomwingMods::Utilities
