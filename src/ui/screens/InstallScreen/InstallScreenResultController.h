#pragma once
// The install result screen: what became of the install, as the installer answered (success,
// or its reason for refusing in the player's words, the installer's own behind "Details");
// rate the app, go back, or go back to the
// catalogue, closing both install screens. After a manual install that worked (the add-on is in
// the game folder now) it offers to turn the add-on on in a world; never after a failure, nor
// after the automatic install, which only handed the file to the system opener. When that
// hand-off failed (no game launcher found, or it could not be started) it offers the manual
// install instead, over this screen, which then shows that install's outcome. After a manual
// install that updated the add-on (the game folder's history has a new change replacing its
// version), it offers to undo the update, putting the replaced version back.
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
  // The catalogue add-on being installed; the update an Undo may offer is one made after this.
  void ForAddon(int id);

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void OnBackToModsButtonClick();
  void OnWorldButtonClick();
  void OnDetailsButtonClick();
  void OnManualButtonClick();
  void OnUndoButtonClick();
  void ApplyOutcome();
  void ShowDetails(bool shown);
  // What the game folder holds of the add-on, as far as it is known.
  const Core::AddonState& Addon() const;
  // The update this install made, while it can be undone; 0 for none.
  int UpdateMade() const;

  InstallResultScreenView* currentView = nullptr;
  Platform::SubscriptionList listeners;
  bool detailsShown = false;
  InstallOutcome outcome;
  int modId = 0;
  // The add-on's undoable update before this install: a later one is this install's.
  int updateBefore = 0;
};

}  // namespace LoomwingMods::UI::InstallScreen
