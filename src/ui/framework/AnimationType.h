#pragma once
#include <cstdint>

namespace LoomwingMods {

enum class AnimationType : std::int32_t { Position = 0, Alpha = 1 };

// Append: after everything added before it. Join: together with the last appended tween.
enum class AnimationMode : std::int32_t { Append = 0, Join = 1 };

}  // namespace LoomwingMods
