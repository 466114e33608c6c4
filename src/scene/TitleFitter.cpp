#include "scene/TitleFitter.h"

#include "platform/ui/RectTransform.h"

namespace LoomwingMods::SceneSetup {

void TitleFitter::Apply(Platform::UI::RichTextLabel& text) {
  float width = text.Transform().WorldRect().w;
  float size = fullSize;
  text.SetFontSize(size);
  while (size > smallestSize && text.PreferredWidth() > width) {
    size -= 2.0f;
    text.SetFontSize(size);
  }
}

}  // namespace LoomwingMods::SceneSetup
