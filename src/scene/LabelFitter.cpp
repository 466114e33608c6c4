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

}  // namespace LoomwingMods::SceneSetup
