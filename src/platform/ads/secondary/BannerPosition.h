#pragma once
// Where the secondary network's banner sits on the screen.

namespace Platform::Ads::Secondary {

enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

}  // namespace Platform::Ads::Secondary
