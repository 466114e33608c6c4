#pragma once
// The scene's settings, read from assets/scene.json: the catalogue, ad settings and their
// default unit keys, addresses, the consent toggles' first states, page and animation
// settings. A missing or broken file gives the built-in defaults with a clear warning.
#include <filesystem>
#include <string>
#include <vector>

#include "ads/AdmobKeysConfigModel.h"
#include "core/AppCore.h"

namespace LoomwingMods::SceneSetup {

struct CatalogueEntry {
  Core::AppCore::ModDescription description;
  std::string picture;
  std::string thumbnail;
};

struct SceneSettings {
  std::vector<CatalogueEntry> catalogue;
  float popupDelay = 3.0f;
  std::string unityAdsId;
  bool unityAdsTestMode = true;
  std::string configUrl;
  bool keysRefreshEnabled = true;
  AdmobKeysConfigModel defaultAppKeys;
  float nativeStartDelay = 0.5f;
  std::string adBehaviourJson = "{}";
  std::string policyPage;
  std::string supportMail;
  std::string primaryNetworkPolicy;
  std::string secondaryNetworkPolicy;
  std::string connectivityHost;
  // Consent is given by the player, never assumed: both switches start off.
  bool primaryToggleOn = false;
  bool secondaryToggleOn = false;
  std::string pushAppId;
  std::string savingPhrase = "saving";
  float savingDelay = 0.4f;
  std::vector<std::string> backKeyPages;
  bool withAnimation = true;
  float slideDistance = 120.0f;
  float animationDuration = 0.25f;

  static SceneSettings FromJsonText(const std::string& text);
  static SceneSettings Load(const std::filesystem::path& file);
  bool BackKeyStepsBack(const std::string& page) const;
};

}  // namespace LoomwingMods::SceneSetup
