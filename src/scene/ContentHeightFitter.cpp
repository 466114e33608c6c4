#include "scene/ContentHeightFitter.h"

#include "platform/ui/RectTransform.h"

namespace LoomwingMods::SceneSetup {

void ContentHeightFitter::Apply(Platform::UI::RichTextLabel& text) {
  auto* content = GetComponent<Platform::UI::RectTransform>();
  if (!content) return;
  content->SetSizeDelta({content->SizeDelta().x, text.PreferredHeight() + padding});
}

}  // namespace LoomwingMods::SceneSetup
