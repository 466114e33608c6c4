#include "scene/TitleFitter.h"

#include "platform/ui/RectTransform.h"

namespace LoomwingMods::SceneSetup {

void TitleFitter::Apply(Platform::UI::RichTextLabel& text) { FitToWidth(text, fullSize, smallestSize); }

void TitleFitter::FitToWidth(Platform::UI::RichTextLabel& text, float full, float smallest) {
  const float width = text.Transform().WorldRect().w;
  ShrinkUntilItFits(text, full, smallest, [&] { return Overflow(text.PreferredWidth(), width); });
}

}  // namespace LoomwingMods::SceneSetup
