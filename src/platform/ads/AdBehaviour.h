#pragma once
// How one kind of ad of one network behaves in the simulators when no test script says otherwise.
#include "platform/ads/RewardTiming.h"

namespace Platform::Ads {

struct AdBehaviour {
  double loadLatencySeconds = 1.0;
  // Share of loads that fill (0..1); the rest fail with "NO_FILL".
  double fillRate = 1.0;
  // Share of shows that fail (0..1).
  double showFailureRate = 0.0;
  // Rewarded ads only.
  RewardTiming rewardTiming = RewardTiming::BeforeClose;
};

}  // namespace Platform::Ads
