#pragma once
// What one native ad carries. A text that is absent (no value) differs from an empty one; a
// negative star rating means the ad has none. Tests script ads with it; the simulator makes
// test ads with TestAd.
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/primary/Texture.h"

namespace Platform::Ads::Primary {

// How the network answers each registration call of the ad (all succeed unless scripted).
struct NativeRegistrationAnswers {
  bool icon = true;
  bool headline = true;
  bool store = true;
  bool body = true;
  bool callToAction = true;
  bool images = true;
};

struct NativeAdContent {
  std::optional<Texture> icon;
  std::optional<std::string> headline;
  std::optional<std::string> store;
  std::optional<std::string> body;
  std::optional<std::string> callToAction;
  double starRating = -1.0;
  std::vector<Texture> images;
  NativeRegistrationAnswers registrationAnswers;

  // A complete test ad (every part present), labelled as a test ad; `number` tells ads apart.
  static NativeAdContent TestAd(int number);
};

}  // namespace Platform::Ads::Primary
