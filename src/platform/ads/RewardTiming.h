#pragma once
// When a rewarded ad reports the earned reward relative to its closed event. Networks differ,
// and an app that grants the reward in its closed handler only sees one of the two orders work.
#include <string_view>

namespace Platform::Ads {

enum class RewardTiming { BeforeClose, AfterClose };

inline std::string_view ToString(RewardTiming timing) {
  return timing == RewardTiming::BeforeClose ? "beforeClose" : "afterClose";
}

}  // namespace Platform::Ads
