#include "scene/LabelFitter.h"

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
  float size = fullSize;
  text.SetFontSize(size);
  while (size > smallestSize && !fits()) {
    size -= 2.0f;
    text.SetFontSize(size);
  }
}

}  // namespace LoomwingMods::SceneSetup
