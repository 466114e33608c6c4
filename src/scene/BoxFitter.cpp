#include "scene/BoxFitter.h"

#include "platform/ui/RectTransform.h"

namespace LoomwingMods::SceneSetup {

void BoxFitter::Apply(Platform::UI::RichTextLabel& text) {
  float height = text.Transform().WorldRect().h;
  float size = fullSize;
  text.SetFontSize(size);
  while (size > smallestSize && text.PreferredHeight() > height) {
    size -= 2.0f;
    text.SetFontSize(size);
  }
}

}  // namespace LoomwingMods::SceneSetup
