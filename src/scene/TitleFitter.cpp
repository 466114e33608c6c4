#include "scene/TitleFitter.h"

#include "platform/ui/RectTransform.h"

namespace LoomwingMods::SceneSetup {

void TitleFitter::Fit() {
  auto* text = label.Get();
  if (!text) return;
  float width = text->Transform().WorldRect().w;
  if (text->Version() == fittedVersion && width == fittedWidth) return;
  float size = fullSize;
  text->SetFontSize(size);
  while (size > smallestSize && text->PreferredWidth() > width) {
    size -= 2.0f;
    text->SetFontSize(size);
  }
  fittedVersion = text->Version();
  fittedWidth = width;
}

}  // namespace LoomwingMods::SceneSetup
