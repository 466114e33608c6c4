#pragma once
// Keeps a scroll view's content as tall as its label's text, which changes with the language.
#include "scene/LabelFitter.h"

namespace LoomwingMods::SceneSetup {

class ContentHeightFitter : public LabelFitter {
 public:
  float padding = 40.0f;

 protected:
  void Apply(Platform::UI::RichTextLabel& text) override;
};

}  // namespace LoomwingMods::SceneSetup
