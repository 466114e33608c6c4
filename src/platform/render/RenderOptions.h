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
  // What fills the target around the content area when the two differ in shape: a calm dark
  // that does not draw the eye from the app.
  UI::Color letterboxColor{0.07f, 0.065f, 0.06f, 1.0f};
};

}  // namespace Platform::Render
