#pragma once
// Test scripts for the primary network: each call fixes what the next event(s) of one kind do,
// in place of the behaviour profile, consumed in order (`count` entries at once). A latency of 0
// completes at the next network step. Main thread; needs a running AdSimulator.
#include <optional>

#include "platform/ads/AdKind.h"
#include "platform/ads/Outcome.h"
#include "platform/ads/RewardTiming.h"
#include "platform/ads/primary/NativeAdContent.h"

namespace Platform::Ads::Primary {

class Script {
 public:
  // The next MobileAds::Initialize completes after this long.
  static void NextInitialization(double latencySeconds);

  static void NextLoad(AdKind kind, Outcome outcome, double latencySeconds = 0.0, int count = 1);
  static void NextBannerLoad(Outcome outcome, double latencySeconds = 0.0, int count = 1);
  static void NextInterstitialLoad(Outcome outcome, double latencySeconds = 0.0, int count = 1);
  static void NextRewardedLoad(Outcome outcome, double latencySeconds = 0.0, int count = 1);
  static void NextNativeLoad(Outcome outcome, double latencySeconds = 0.0, int count = 1);
  // The next native load fills with exactly this ad.
  static void NextNativeAd(NativeAdContent content, double latencySeconds = 0.0);

  static void NextShow(AdKind kind, ShowOutcome outcome, int count = 1);
  static void NextInterstitialShow(ShowOutcome outcome, int count = 1);
  // `timing` none: the profile's reward timing.
  static void NextRewardedShow(ShowOutcome outcome, std::optional<RewardTiming> timing = std::nullopt);
  static void NextRewardTiming(RewardTiming timing) { NextRewardedShow(ShowOutcome::Present, timing); }

  // Every banner on screen reports OnAdClosed, as after the user came back from its page.
  static void CloseBanner();
  // Forgets everything scripted and not yet used.
  static void Clear();
};

}  // namespace Platform::Ads::Primary
