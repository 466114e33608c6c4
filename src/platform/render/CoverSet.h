#pragma once
// The parts of the target that drawing yet to come paints over with opaque pixels, whatever lies
// beneath: a widget drawn wholly inside one of them would be painted over, so it need not be
// drawn at all (a page under a popup's opaque panel, a screen under an opaque full-screen one).
#include <vector>

#include "platform/render/PixelRect.h"

namespace Platform::Render {

class CoverSet {
 public:
  void Clear() { covers_.clear(); }
  void Add(const PixelRect& cover);
  // Whether one cover holds all of `drawn`.
  bool Covers(const PixelRect& drawn) const;
  const std::vector<PixelRect>& Parts() const { return covers_; }

 private:
  std::vector<PixelRect> covers_;
};

}  // namespace Platform::Render
