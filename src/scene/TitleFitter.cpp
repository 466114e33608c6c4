#include "scene/TitleFitter.h"

#include "platform/ui/RectTransform.h"

namespace LoomwingMods::SceneSetup {

void TitleFitter::Apply(Platform::UI::RichTextLabel& text) {
  const float width = text.Transform().WorldRect().w;
  ShrinkUntilItFits(text, fullSize, smallestSize, [&] { return Overflow(text.PreferredWidth(), width); });
}

}  // namespace LoomwingMods::SceneSetup
