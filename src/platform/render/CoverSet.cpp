#include "platform/render/CoverSet.h"

#include <algorithm>

namespace Platform::Render {

void CoverSet::Add(const PixelRect& cover) {
  if (cover.Empty() || Covers(cover)) return;
  // Covers inside the new one add nothing any more.
  std::erase_if(covers_, [&](const PixelRect& held) { return cover.Contains(held); });
  covers_.push_back(cover);
}

bool CoverSet::Covers(const PixelRect& drawn) const {
  return std::any_of(covers_.begin(), covers_.end(), [&](const PixelRect& cover) { return cover.Contains(drawn); });
}

}  // namespace Platform::Render
