#pragma once
// The install result screen: what became of the install, as the installer answered (success,
// or its reason for refusing in plain words); rate the app, go back, or go back to the
// catalogue, closing both install screens.
#include "core/interfaces/InstallOutcome.h"
#include "ui/screens/InstallScreen/InstallResultScreenView.h"
#include "ui/screens/InstallScreen/InstallScreenBaseController.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallScreenResultController : public InstallScreenBaseController {
 public:
  // Shows this outcome from now on (also when the screen opens later).
  void ShowOutcome(const InstallOutcome& outcome);
  const InstallOutcome& Outcome() const { return outcome; }

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void OnBackToModsButtonClick();
  void ApplyOutcome();

  InstallResultScreenView* currentView = nullptr;
  Platform::ListenerId backToModsListener = 0;
  InstallOutcome outcome;
};

}  // namespace LoomwingMods::UI::InstallScreen
