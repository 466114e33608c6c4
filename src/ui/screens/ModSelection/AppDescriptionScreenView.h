#pragma once
// The description screen of one add-on: which add-on it describes and the button that starts
// its install. The texts and pictures are scene content.
#include "ui/framework/BaseScreenViewWithHeader.h"

namespace LoomwingMods::UI::ModSelectionScreen {

class AppDescriptionScreenView : public BaseScreenViewWithClose {
 public:
  // Scene settings.
  int modId = 0;
  ButtonRef installButton;

  int ModId() const { return modId; }
  Platform::UI::Button* InstallButton() const { return installButton.Get(); }
};

}  // namespace LoomwingMods::UI::ModSelectionScreen
