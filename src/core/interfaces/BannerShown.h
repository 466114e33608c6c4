#pragma once
#include <cstdint>

namespace LoomwingMods::Ads {

// Which network's banner is up.
enum class BannerShown : std::int32_t { AdMob = 0, UnityAds = 1, None = 2 };

}  // namespace LoomwingMods::Ads
