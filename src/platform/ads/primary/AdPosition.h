#pragma once
// Where a primary banner sits on the screen, and the banner sizes it knows.
#include "platform/ads/AdSize.h"

namespace Platform::Ads::Primary {

using AdSize = Platform::Ads::AdSize;

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace Platform::Ads::Primary
