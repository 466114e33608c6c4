#pragma once
// Keeps a one-line text (a title, a button caption) inside its rectangle in every language: the
// text is set at its full size and made smaller, step by step down to a floor, until it fits.
#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RichTextLabel.h"

namespace LoomwingMods::SceneSetup {

class TitleFitter : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::RichTextLabel> label;
  float fullSize = 52.0f;
  float smallestSize = 32.0f;

 protected:
  void OnEnable() override { Fit(); }
  void OnFrame() override { Fit(); }

 private:
  void Fit();
  std::uint64_t fittedVersion = 0;
  float fittedWidth = -1.0f;
};

}  // namespace LoomwingMods::SceneSetup
