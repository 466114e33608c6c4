#pragma once
// The install result screen: what became of the install, as the installer answered (success,
// or its reason for refusing in plain words); rate the app, go back, or go back to the
// catalogue, closing both install screens. After a manual install that worked (the add-on is in
// the game folder now) it offers to turn the add-on on in a world; never after a failure, nor
// after the automatic install, which only handed the file to the system opener. When that
// hand-off failed (no game launcher found, or it could not be started) it offers the manual
// install instead, over this screen, which then shows that install's outcome.
#include "core/InstalledAddons.h"
#include "core/interfaces/InstallOutcome.h"
#include "platform/scene/Ref.h"
#include "ui/screens/InstallScreen/InstallResultScreenView.h"
#include "ui/screens/InstallScreen/InstallScreenBaseController.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallScreenResultController : public InstallScreenBaseController {
 public:
  // Scene setting: what the game folder holds (the packs to turn on in a world).
  Platform::Ref<Core::InstalledAddons> installedAddons;

  // Shows this outcome from now on (also when the screen opens later).
  void ShowOutcome(const InstallOutcome& outcome);
  const InstallOutcome& Outcome() const { return outcome; }
  // The catalogue add-on being installed.
  void ForAddon(int id) { modId = id; }

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void OnBackToModsButtonClick();
  void OnWorldButtonClick();
  void OnManualButtonClick();
  void ApplyOutcome();

  InstallResultScreenView* currentView = nullptr;
  Platform::SubscriptionList listeners;
  InstallOutcome outcome;
  int modId = 0;
};

}  // namespace LoomwingMods::UI::InstallScreen
