#pragma once
// What the last draw did, for benchmarks and tests.
#include <cstddef>
#include <cstdint>

namespace Platform::Render {

struct RenderStats {
  std::uint64_t framesDrawn = 0;    // draws since the renderer was made
  std::uint64_t framesSkipped = 0;  // frames in which nothing had changed
  int widgetsDrawn = 0;             // in the last drawn frame
  int widgetsCovered = 0;           // left out of the last drawn frame: opaque drawing above hid them
  int drawCalls = 0;                // in the last drawn frame
  std::size_t cachedBytes = 0;      // text, shape and image textures held after the last draw
};

}  // namespace Platform::Render
