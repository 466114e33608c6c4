#pragma once
// Facts about the screen the app is shown on: size in pixels, density, safe area.
// The host sets them from its window (or offscreen image); tests set the phone they need.
// Until set: a 1080 x 1920 phone at 480 dpi whose safe area is the whole screen.
// The safe area is in pixels with its origin at the bottom left, like every rectangle here.
// Main thread only.
#include <cstdint>

#include "platform/ui/Rect.h"

namespace Platform::UI {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 480.0f;

  static int Width();
  static int Height();
  static float Dpi();
  static Rect SafeArea();

  // Sets size and density; the safe area becomes the whole screen.
  static void Set(int width, int height, float dpi);
  static void SetSafeArea(Rect safeArea);
  // Back to the default phone.
  static void Reset();
  // Changes whenever any fact changes, so layouts know when to recompute.
  static std::uint64_t Version();
};

}  // namespace Platform::UI
