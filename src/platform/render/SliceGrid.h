#pragma once
// Where the nine parts of a 9-sliced sprite lie: pixel edges in the sprite (`source`) and on
// the target (`target`), left to right and top to bottom. Borders that do not fit are shrunk
// in proportion, in the sprite and on the target alike.
#include <array>

#include "platform/ui/Image.h"

namespace Platform::Render {

struct SliceGrid {
  std::array<int, 4> sourceX{}, sourceY{}, targetX{}, targetY{};

  // `x, y, width, height`: the target rectangle in pixels; `scale`: target pixels per layout unit.
  static SliceGrid Of(const UI::SliceBorder& border, int spriteWidth, int spriteHeight, int x, int y, int width,
                      int height, float scale);
  // Part `index` (0..8, row by row): its source and target rectangles as x, y, w, h.
  std::array<int, 4> Source(int index) const;
  std::array<int, 4> Target(int index) const;
};

}  // namespace Platform::Render
