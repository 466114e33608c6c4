#pragma once
// The install result screen, the same after success and failure: rate the app, go back, or
// go back to the catalogue, closing both install screens.
#include "ui/screens/InstallScreen/InstallResultScreenView.h"
#include "ui/screens/InstallScreen/InstallScreenBaseController.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallScreenResultController : public InstallScreenBaseController {
 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void OnBackToModsButtonClick();

  InstallResultScreenView* currentView = nullptr;
  Platform::ListenerId backToModsListener = 0;
};

}  // namespace LoomwingMods::UI::InstallScreen
