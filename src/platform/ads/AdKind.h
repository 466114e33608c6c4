#pragma once
// The kinds of ad a network serves. The secondary network serves no native ads.
#include <array>
#include <string_view>

namespace Platform::Ads {

enum class AdKind { Banner, Interstitial, Rewarded, Native };

inline constexpr std::array<AdKind, 4> kAllAdKinds{AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded,
                                                   AdKind::Native};

// Lower-case names, as the behaviour profile's JSON members spell them.
inline std::string_view ToString(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::Native:
      return "native";
  }
  return "unknown";
}

}  // namespace Platform::Ads
