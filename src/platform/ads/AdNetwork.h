#pragma once
// The two ad networks the app earns through.
#include <string_view>

namespace Platform::Ads {

enum class AdNetwork { Primary, Secondary };

inline std::string_view ToString(AdNetwork network) { return network == AdNetwork::Primary ? "primary" : "secondary"; }

}  // namespace Platform::Ads
