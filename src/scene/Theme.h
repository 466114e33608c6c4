#pragma once
// The app's look: colours, text sizes and the shared layout measures (layout units of the
// 1080 x 1920 reference screen).
#include "platform/ui/Color.h"

namespace LoomwingMods::SceneSetup::Theme {

using Platform::UI::Color;

inline constexpr Color kText{1.0f, 0.97f, 0.92f, 1.0f};
inline constexpr Color kTextSoft{0.86f, 0.80f, 0.72f, 1.0f};
inline constexpr Color kAccent{0.95f, 0.70f, 0.24f, 1.0f};
inline constexpr Color kPanel{0.13f, 0.11f, 0.10f, 0.94f};
inline constexpr Color kPanelLight{0.22f, 0.19f, 0.16f, 0.96f};
inline constexpr Color kHeader{0.10f, 0.08f, 0.07f, 0.96f};
// Behind long text: calm enough that the busy brick wall does not show through the letters.
inline constexpr Color kBacking{0.12f, 0.10f, 0.09f, 0.90f};
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr Color kSelector{0.16f, 0.13f, 0.11f, 0.98f};
inline constexpr Color kLink{0.55f, 0.82f, 1.0f, 1.0f};
inline constexpr Color kInk{0.10f, 0.08f, 0.07f, 1.0f};
inline constexpr Color kAdFrame{0.55f, 0.50f, 0.44f, 1.0f};
// An ad's call to action: a colour none of the app's own buttons has.
inline constexpr Color kAdAction{0.93f, 0.90f, 0.84f, 1.0f};
inline constexpr Color kSwitchOff{0.42f, 0.38f, 0.34f, 1.0f};
inline constexpr Color kFailure{0.80f, 0.22f, 0.18f, 1.0f};

inline constexpr float kTitleSize = 52.0f;
inline constexpr float kBodySize = 40.0f;
inline constexpr float kButtonTextSize = 46.0f;
inline constexpr float kSmallSize = 34.0f;

inline constexpr float kHeaderHeight = 170.0f;
// The smallest side of what a finger taps: 48 density-independent pixels on the reference phone
// (1080 x 1920 at 480 dpi, 3 layout units to one of them).
inline constexpr float kTouchTarget = 144.0f;
// Room kept free at the bottom of screens that show the banner (a 320 x 50 banner at 3x).
inline constexpr float kBannerRoom = 190.0f;
inline constexpr float kMargin = 48.0f;
inline constexpr float kButtonHeight = 150.0f;

}  // namespace LoomwingMods::SceneSetup::Theme
