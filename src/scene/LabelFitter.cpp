#include "scene/LabelFitter.h"

#include <cmath>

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

void LabelFitter::ShrinkUntilItFits(Platform::UI::RichTextLabel& text, float fullSize, float smallestSize,
                                    const std::function<bool()>& fits) {
  // The sizes tried are fullSize, 2 smaller, 4 smaller, ... down to the first at or below
  // smallestSize, which is taken when nothing larger fits. A smaller size never fits worse, so
  // the first that fits is found by halving: a few layouts instead of one per step.
  auto size = [&](int step) { return fullSize - 2.0f * static_cast<float>(step); };
  auto fitsAt = [&](int step) {
    text.SetFontSize(size(step));
    return fits();
  };
  if (fullSize <= smallestSize || fitsAt(0)) return;
  int last = static_cast<int>(std::ceil((fullSize - smallestSize) / 2.0f));
  int low = 1;
  int high = last;  // fits, or is the floor
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (fitsAt(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  text.SetFontSize(size(high));
}

}  // namespace LoomwingMods::SceneSetup
