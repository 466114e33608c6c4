#pragma once
// Test scripts for the secondary network: each call fixes what the next event(s) of one kind
// do, in place of the behaviour profile, consumed in order (`count` entries at once). A latency
// of 0 completes at the next network step. Kinds: Interstitial and Rewarded placements (by
// their ids, see Advertisement), Banner. Main thread; needs a running AdSimulator.
#include <string>

#include "platform/ads/AdKind.h"
#include "platform/ads/Outcome.h"
#include "platform/ads/secondary/LoadError.h"
#include "platform/ads/secondary/ShowCompletionState.h"
#include "platform/ads/secondary/ShowError.h"
#include "platform/ads/secondary/ShowScript.h"

namespace Platform::Ads::Secondary {

enum class InitOutcome { Complete, Fail };

class Script {
 public:
  static void NextInitialization(InitOutcome outcome, double latencySeconds = 0.0);

  static void NextLoad(AdKind kind, Outcome outcome, double latencySeconds = 0.0, int count = 1);
  static void NextInterstitialLoad(Outcome outcome, double latencySeconds = 0.0, int count = 1);
  static void NextRewardedLoad(Outcome outcome, double latencySeconds = 0.0, int count = 1);
  static void NextBannerLoad(Outcome outcome, double latencySeconds = 0.0, int count = 1);
  // The next load fails with this error and message.
  static void NextLoadFailure(AdKind kind, LoadError error, std::string message, double latencySeconds = 0.0);

  static void NextShow(AdKind kind, ShowScript script, int count = 1);
  static void NextShowCompletion(AdKind kind, ShowCompletionState state);
  static void NextShowFailure(AdKind kind, ShowError error, std::string message);

  // Forgets everything scripted and not yet used.
  static void Clear();
};

}  // namespace Platform::Ads::Secondary
