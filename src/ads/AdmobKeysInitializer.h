#pragma once
// Keeps the ad unit id record in use: a copy of the scene's defaults on the first run, the
// cached JSON ("AdmobKeys") from then on, and at most one refresh per run from a web address.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdmobKeysConfigModel.h"
#include "core/SingletonBase.h"

namespace LoomwingMods::Utilities {

class AdmobKeysInitializer : public SingletonBase<AdmobKeysInitializer> {
 public:
  static constexpr const char* kAdmobKeysKey = "AdmobKeys";
  using KeysCallback = std::function<void(const std::shared_ptr<AdmobKeysConfigModel>&)>;

  // Scene settings.
  std::string configUrl;
  AdmobKeysConfigModel defaultAppKeys;
  bool isEnabled = true;

  // The record in use; the ads manager holds this same object.
  const std::shared_ptr<AdmobKeysConfigModel>& ActualAppKeys() const { return actualAppKeys; }

  // Refreshes from configUrl once per run, then calls back with the record.
  void CheckKeys(KeysCallback callback);

 protected:
  void OnCreate() override;

 private:
  void HandleInternetConnectionCallback(const std::optional<std::string>& resultJson);

  bool isFirstCall = true;
  std::shared_ptr<AdmobKeysConfigModel> actualAppKeys;
  KeysCallback readyCallback;
};

}  // namespace LoomwingMods::Utilities
