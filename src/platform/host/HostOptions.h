#pragma once
// Settings of the program's host.
#include <string>

#include "platform/render/ContentFrame.h"
#include "platform/render/RenderOptions.h"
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
  // The shape the app is drawn in (width / height): in a window or image of another shape it
  // stays this shape, as large as fits and centred, with the letterbox colour around it. 0: the
  // app fills the whole window or image.
  float contentAspect = Render::ContentFrame::kPhonePortrait;
  UI::Color letterboxColor = Render::RenderOptions{}.letterboxColor;
};

}  // namespace Platform::Host
