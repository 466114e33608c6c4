#include "scene/SceneSettings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace LoomwingMods::SceneSetup {
namespace {

// Timers and tweens take these as they stand: a time must be finite and not negative (an
// infinite delay would keep a screen waiting forever), a distance finite. A bad one keeps its
// default.
float ReadNumber(const Platform::Json::Value& value, float fallback, const char* name, bool isTime) {
  const float number = value.Float(fallback);
  if (std::isfinite(number) && (!isTime || number >= 0)) return number;
  Platform::Log::Warning(std::string("Scene settings: ") + name + " " + value.Dump() + " is not a usable " +
                         (isTime ? "time" : "distance") + "; using " + std::to_string(fallback));
  return fallback;
}

float ReadTime(const Platform::Json::Value& value, float fallback, const char* name) {
  return ReadNumber(value, fallback, name, true);
}

}  // namespace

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
  settings.popupDelay = ReadTime(ads["popupDelay"], settings.popupDelay, "ads.popupDelay");
  settings.unityAdsId = ads["unityAdsId"].String();
  settings.unityAdsTestMode = ads["unityAdsTestMode"].Bool(settings.unityAdsTestMode);
  settings.configUrl = ads["configUrl"].String();
  settings.keysRefreshEnabled = ads["keysRefreshEnabled"].Bool(settings.keysRefreshEnabled);
  settings.defaultAppKeys.ReadJsonOver(ads["defaultAppKeys"].Dump());
  settings.nativeStartDelay = ReadTime(ads["nativeStartDelay"], settings.nativeStartDelay, "ads.nativeStartDelay");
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
  settings.savingDelay = ReadTime(root["saving"]["delay"], settings.savingDelay, "saving.delay");
  auto backPages = root["pages"]["backKeyStepsBack"];
  for (std::size_t i = 0; i < backPages.Size(); ++i) settings.backKeyPages.push_back(backPages.At(i).String());
  auto animation = root["animation"];
  settings.withAnimation = animation["withAnimation"].Bool(settings.withAnimation);
  settings.slideDistance =
      ReadNumber(animation["slideDistance"], settings.slideDistance, "animation.slideDistance", false);
  settings.animationDuration = ReadTime(animation["duration"], settings.animationDuration, "animation.duration");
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
