#pragma once
// What a rewarded ad grants once it has been watched to the end.
#include <string>

namespace Platform::Ads::Primary {

struct Reward {
  std::string type;
  double amount = 0.0;

  friend bool operator==(const Reward&, const Reward&) = default;
};

}  // namespace Platform::Ads::Primary
