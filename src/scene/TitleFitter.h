#pragma once
// Keeps a one-line text (a title, a button caption) inside its rectangle in every language: the
// text is set at its full size and made smaller, step by step down to a floor, until it fits.
#include "scene/LabelFitter.h"

namespace LoomwingMods::SceneSetup {

class TitleFitter : public LabelFitter {
 public:
  float fullSize = 52.0f;
  float smallestSize = 32.0f;

  // Sets `text` at the largest size from `full` down to `smallest` at which its one line fits
  // its rectangle's width.
  static void FitToWidth(Platform::UI::RichTextLabel& text, float full, float smallest);

 protected:
  void Apply(Platform::UI::RichTextLabel& text) override;
};

}  // namespace LoomwingMods::SceneSetup
