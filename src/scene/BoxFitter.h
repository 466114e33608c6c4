#pragma once
// Keeps a wrapped text (an ad's body, a note) inside its rectangle in every language and at
// every window size: the text is set at its full size and made smaller, step by step down to a
// floor, until its lines fit the rectangle's height.
#include "scene/LabelFitter.h"

namespace LoomwingMods::SceneSetup {

class BoxFitter : public LabelFitter {
 public:
  float fullSize = 30.0f;
  float smallestSize = 18.0f;

 protected:
  void Apply(Platform::UI::RichTextLabel& text) override;
};

}  // namespace LoomwingMods::SceneSetup
