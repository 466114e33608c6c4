/*
 * Writes the six texts out as a plain line or as JSON, and merges JSON back into them. ToJson and
 * ReadJsonOver spell the same member names, so a name changed in one must change in the other for
 * the text to survive a round trip.
 */
#include "ads/AdmobKeysConfigModel.h"

#include "platform/json/Json.h"

std::string AdmobKeysConfigModel::ToString() const {
  return Version + " " + AppId + " " + BannerId + " " + InterstitialAdId + " " + RewardedAdId + " " + NativeAdId;
}

std::string AdmobKeysConfigModel::ToJson() const {
  return Platform::Json::WriteTextMembers({{"Version", Version},
                                           {"AppId", AppId},
                                           {"BannerId", BannerId},
                                           {"InterstitialAdId", InterstitialAdId},
                                           {"RewardedAdId", RewardedAdId},
                                           {"NativeAdId", NativeAdId}});
}

bool AdmobKeysConfigModel::ReadJsonOver(std::string_view json) {
  auto members = Platform::Json::ReadTextMembers(json);
  if (!members) return false;
  // An absent name leaves its field alone, while a name present with an empty text does overwrite
  // it.
  auto take = [&](const char* name, std::string& field) {
    auto it = members->find(name);
    if (it != members->end()) field = it->second;
  };
  take("Version", Version);
  take("AppId", AppId);
  take("BannerId", BannerId);
  take("InterstitialAdId", InterstitialAdId);
  take("RewardedAdId", RewardedAdId);
  take("NativeAdId", NativeAdId);
  return true;
}
