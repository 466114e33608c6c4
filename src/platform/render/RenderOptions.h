#pragma once
// Settings of the drawing path.
#include <string>

#include "platform/ui/Color.h"

namespace Platform::Render {

struct RenderOptions {
  // Folder that sprite and texture asset paths are relative to.
  std::string assetsRoot;
  // Folder with DejaVuSans.ttf and DejaVuSans-Bold.ttf; empty: LOOMWING_FONT_DIR, then
  // /usr/share/fonts/truetype/dejavu.
  std::string fontDirectory;
  // What shows where no widget draws.
  UI::Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Platform::Render
