#pragma once
// The install result screen's widgets: besides rate and back, the way back to the catalogue.
#include "ui/screens/InstallScreen/InstallScreenViewBase.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallResultScreenView : public InstallScreenViewBase {
 public:
  // Scene setting.
  Platform::Ref<Platform::UI::Button> backToModsButton;

  Platform::UI::Button* BackToModsButton() const { return backToModsButton.Get(); }
};

}  // namespace LoomwingMods::UI::InstallScreen
