#pragma once
// How both simulated ad networks behave in a run: per kind of ad the load latency, fill rate,
// show-failure rate and reward timing, each network's start-up, the rewarded countdown, and the
// seed of every random draw (the same seed and the same calls give the same outcomes).
//
// JSON form (every member optional; a missing one keeps its default):
//   { "seed": 7, "rewardedCountdownSeconds": 5,
//     "primary":   { "initLatencySeconds": 0.3,
//                    "banner": {...}, "interstitial": {...}, "rewarded": {...}, "native": {...} },
//     "secondary": { "initLatencySeconds": 0.5, "initSucceeds": true,
//                    "interstitial": {...}, "rewarded": {...}, "banner": {...} } }
// where each kind is
//   { "loadLatencySeconds": 1.2, "fillRate": 0.9, "showFailureRate": 0.05,
//     "rewardTiming": "beforeClose" | "afterClose" }
// Text that is not a JSON object, and members of the wrong type or out of range, get a warning
// naming them; what was readable is kept.
#include <cstdint>
#include <string_view>

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdKind.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/NetworkBehaviour.h"

namespace Platform::Ads {

struct BehaviourProfile {
  // Names a JSON file whose members are read over the scene's profile for one run.
  static constexpr const char* kOverrideVariable = "LOOMWING_AD_PROFILE";
  // The member of the scene settings that holds the profile.
  static constexpr const char* kSceneMember = "adBehaviour";

  std::uint64_t seed = 1;
  double rewardedCountdownSeconds = 5.0;
  NetworkBehaviour primary;
  NetworkBehaviour secondary;

  static BehaviourProfile Default();
  // The defaults with the members of `text` (a profile object) read over them.
  static BehaviourProfile FromJsonText(std::string_view text);
  // The profile under "adBehaviour" in the scene settings text; defaults when it has none.
  static BehaviourProfile FromSceneSettings(std::string_view sceneSettingsText);
  // The scene's profile, with the file named by LOOMWING_AD_PROFILE (if set) read over it.
  static BehaviourProfile ForRun(std::string_view sceneSettingsText);

  // Reads the members present in `text` over this profile. False, with a warning naming
  // `source`, when the text is not a JSON object (the profile is then unchanged).
  bool ReadOver(std::string_view text, std::string_view source);

  const AdBehaviour& For(AdNetwork network, AdKind kind) const {
    return (network == AdNetwork::Primary ? primary : secondary).For(kind);
  }
  AdBehaviour& For(AdNetwork network, AdKind kind) {
    return (network == AdNetwork::Primary ? primary : secondary).For(kind);
  }
};

}  // namespace Platform::Ads
