#include "scene/BoxFitter.h"

#include "platform/ui/RectTransform.h"

namespace LoomwingMods::SceneSetup {

void BoxFitter::Apply(Platform::UI::RichTextLabel& text) {
  const float height = text.Transform().WorldRect().h;
  ShrinkUntilItFits(text, fullSize, smallestSize, [&] { return Overflow(text.PreferredHeight(), height); });
}

}  // namespace LoomwingMods::SceneSetup
