#pragma once
// Keeps a scroll view's content as tall as its label's text, which changes with the language.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RichTextLabel.h"

namespace LoomwingMods::SceneSetup {

class ContentHeightFitter : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::RichTextLabel> label;
  float padding = 40.0f;

 protected:
  void OnEnable() override { Fit(); }
  void OnFrame() override { Fit(); }

 private:
  void Fit();
  std::uint64_t fittedVersion = 0;
  float fittedWidth = -1.0f;
};

}  // namespace LoomwingMods::SceneSetup
