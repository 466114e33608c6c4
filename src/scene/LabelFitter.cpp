#include "scene/LabelFitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/RectTransform.h"

namespace LoomwingMods::SceneSetup {

void LabelFitter::FitIfChanged() {
  auto* text = label.Get();
  if (!text) return;
  float width = text->Transform().WorldRect().w;
  if (text->Version() == fittedVersion && width == fittedWidth) return;
  Apply(*text);
  // Apply may restyle the label; what it leaves is the state now fitted.
  fittedVersion = text->Version();
  fittedWidth = width;
}

float LabelFitter::Overflow(float measured, float room) {
  if (measured <= room) return room > 0.0f ? std::max(measured, 0.0f) / room : 0.0f;
  return room > 0.0f ? measured / room : std::numeric_limits<float>::infinity();
}

void LabelFitter::ShrinkUntilItFits(Platform::UI::RichTextLabel& text, float fullSize, float smallestSize,
                                    const std::function<float()>& overflow) {
  // The sizes tried are fullSize, 2 smaller, 4 smaller, ... down to the first at or below
  // smallestSize, which is taken when nothing larger fits. A smaller size never fits worse, so
  // the first that fits is searched for: first where the overflow at the full size says (text
  // grows about in proportion to its size), then next to it, then by halving what is left.
  auto size = [&](int step) { return fullSize - 2.0f * static_cast<float>(step); };
  auto fitsAt = [&](int step) {
    text.SetFontSize(size(step));
    return overflow() <= 1.0f;
  };
  if (fullSize <= smallestSize) {
    text.SetFontSize(fullSize);
    return;
  }
  text.SetFontSize(fullSize);
  const float atFull = overflow();
  if (atFull <= 1.0f) return;
  const int last = static_cast<int>(std::ceil((fullSize - smallestSize) / 2.0f));
  int low = 1;
  int high = last;  // fits, or is the floor
  int probe = std::clamp(static_cast<int>(std::ceil((fullSize - fullSize / atFull) / 2.0f)), low, high);
  for (int tries = 0; low < high; ++tries) {
    const int middle = tries < 2 ? std::clamp(probe, low, high - 1) : low + (high - low) / 2;
    if (fitsAt(middle)) {
      high = middle;
      probe = middle - 1;
    } else {
      low = middle + 1;
      probe = middle + 1;
    }
  }
  text.SetFontSize(size(high));
}

}  // namespace LoomwingMods::SceneSetup
