#pragma once
// Settings of the program's host.
#include <string>

#include "platform/ui/Color.h"

namespace Platform::Host {

struct HostOptions {
  std::string title = "Loomwing Mods";
  // Packaged assets folder; empty: $LOOMWING_ASSETS, else the assets/ folder beside the program.
  std::string assetsRoot;
  // Folder with the DejaVu fonts; empty: $LOOMWING_FONT_DIR, else the system's.
  std::string fontDirectory;
  // Window size in points; 0: a 9:16 window about 85% of the display's height.
  int windowWidth = 0;
  int windowHeight = 0;
  // Upper bound of frames per second while something animates.
  double maxFramesPerSecond = 60.0;
  UI::Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Platform::Host
