#include "scene/SceneSettings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace LoomwingMods::SceneSetup {

SceneSettings SceneSettings::FromJsonText(const std::string& text) {
  SceneSettings settings;
  std::string error;
  auto document = Platform::Json::Document::Parse(text, &error);
  if (!document || !document->Root().IsObject()) {
    Platform::Log::Warning("Scene settings are not a JSON object (" + error + "); using the built-in defaults");
    return settings;
  }
  auto root = document->Root();
  auto catalogue = root["catalogue"];
  for (std::size_t i = 0; i < catalogue.Size(); ++i) {
    auto entry = catalogue.At(i);
    settings.catalogue.push_back({{entry["modSaveName"].String(), entry["modFileName"].String()},
                                  entry["picture"].String(),
                                  entry["thumbnail"].String()});
  }
  auto ads = root["ads"];
  settings.popupDelay = ads["popupDelay"].Float(settings.popupDelay);
  settings.unityAdsId = ads["unityAdsId"].String();
  settings.unityAdsTestMode = ads["unityAdsTestMode"].Bool(settings.unityAdsTestMode);
  settings.configUrl = ads["configUrl"].String();
  settings.keysRefreshEnabled = ads["keysRefreshEnabled"].Bool(settings.keysRefreshEnabled);
  settings.defaultAppKeys.ReadJsonOver(ads["defaultAppKeys"].Dump());
  settings.nativeStartDelay = ads["nativeStartDelay"].Float(settings.nativeStartDelay);
  if (root["adBehaviour"].IsObject()) settings.adBehaviourJson = root["adBehaviour"].Dump();
  auto urls = root["urls"];
  settings.policyPage = urls["policyPage"].String();
  settings.supportMail = urls["supportMail"].String();
  settings.primaryNetworkPolicy = urls["primaryNetworkPolicy"].String();
  settings.secondaryNetworkPolicy = urls["secondaryNetworkPolicy"].String();
  settings.connectivityHost = urls["connectivityHost"].String();
  settings.primaryToggleOn = root["consent"]["primaryToggleOn"].Bool(settings.primaryToggleOn);
  settings.secondaryToggleOn = root["consent"]["secondaryToggleOn"].Bool(settings.secondaryToggleOn);
  settings.pushAppId = root["push"]["appId"].String();
  settings.savingPhrase = root["saving"]["phrase"].String(settings.savingPhrase);
  settings.savingDelay = root["saving"]["delay"].Float(settings.savingDelay);
  auto backPages = root["pages"]["backKeyStepsBack"];
  for (std::size_t i = 0; i < backPages.Size(); ++i) settings.backKeyPages.push_back(backPages.At(i).String());
  auto animation = root["animation"];
  settings.withAnimation = animation["withAnimation"].Bool(settings.withAnimation);
  settings.slideDistance = animation["slideDistance"].Float(settings.slideDistance);
  settings.animationDuration = animation["duration"].Float(settings.animationDuration);
  return settings;
}

SceneSettings SceneSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Platform::Log::Warning("Scene settings: cannot read " + file.string() + "; using the built-in defaults");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return FromJsonText(text.str());
}

bool SceneSettings::BackKeyStepsBack(const std::string& page) const {
  return std::find(backKeyPages.begin(), backKeyPages.end(), page) != backKeyPages.end();
}

}  // namespace LoomwingMods::SceneSetup
