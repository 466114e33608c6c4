#pragma once
// The primary ad network's unit ids: six texts, with one JSON form (a compact object with
// these member names in this order) for the cache and the configuration document.
#include <string>
#include <string_view>

class AdmobKeysConfigModel {
 public:
  std::string Version;
  std::string AppId;
  std::string BannerId;
  std::string InterstitialAdId;
  std::string RewardedAdId;
  std::string NativeAdId;

  AdmobKeysConfigModel() = default;
  AdmobKeysConfigModel(const AdmobKeysConfigModel& copy) = default;
  AdmobKeysConfigModel& operator=(const AdmobKeysConfigModel&) = default;

  AdmobKeysConfigModel Clone() const { return AdmobKeysConfigModel(*this); }
  // The six texts joined by single spaces.
  std::string ToString() const;

  std::string ToJson() const;
  // Overwrites the members that `json` names with text values; the others keep their values.
  // False (and nothing changed) when `json` is not a JSON object.
  bool ReadJsonOver(std::string_view json);

  bool operator==(const AdmobKeysConfigModel&) const = default;
};
