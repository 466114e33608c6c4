#include "scene/ContentHeightFitter.h"

#include "platform/ui/RectTransform.h"

namespace LoomwingMods::SceneSetup {

void ContentHeightFitter::Fit() {
  auto* text = label.Get();
  auto* content = GetComponent<Platform::UI::RectTransform>();
  if (!text || !content) return;
  float width = content->WorldRect().w;
  if (text->Version() == fittedVersion && width == fittedWidth) return;
  fittedVersion = text->Version();
  fittedWidth = width;
  content->SetSizeDelta({content->SizeDelta().x, text->PreferredHeight() + padding});
}

}  // namespace LoomwingMods::SceneSetup
