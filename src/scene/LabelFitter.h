#pragma once
// Base of components that adapt something to a label's text (which changes with the
// language): Apply runs when the label's text, style or width has changed since last time.
#include <cstdint>
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RichTextLabel.h"

namespace LoomwingMods::SceneSetup {

class LabelFitter : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::RichTextLabel> label;

 protected:
  virtual void Apply(Platform::UI::RichTextLabel& text) = 0;
  // Sets the text at the largest of fullSize, 2 smaller, 4 smaller, ... that fits, but not
  // below the first at or under smallestSize.
  // `overflow`: how much the text at its current size is too large (measured / room); it fits at
  // 1 or less.
  static void ShrinkUntilItFits(Platform::UI::RichTextLabel& text, float fullSize, float smallestSize,
                                const std::function<float()>& overflow);
  // `measured` against `room`: 1 or less when it fits (also in no room at all, when nothing
  // is measured).
  static float Overflow(float measured, float room);
  void OnEnable() override { FitIfChanged(); }
  void OnFrame() override { FitIfChanged(); }

 private:
  void FitIfChanged();
  std::uint64_t fittedVersion = 0;
  float fittedWidth = -1.0f;
};

}  // namespace LoomwingMods::SceneSetup
