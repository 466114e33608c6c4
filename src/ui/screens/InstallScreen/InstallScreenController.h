#pragma once
// The install screen of one add-on: its facts read from the packaged add-on (lowest game
// version, version, what is inside; filled in when the plugin's answer comes), a short warning
// when the check of the packaged file finds what the game would show broken (a tap on the facts
// shows the details), the automatic install (staged file handed to the system's opener) and the
// manual one (ManualInstall).
#include <string>

#include "core/InstalledAddons.h"
#include "install/AddonCheckReport.h"
#include "platform/scene/Ref.h"
#include "ui/screens/InstallScreen/InstallScreenBaseController.h"
#include "ui/screens/InstallScreen/InstallScreenView.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallScreenController : public InstallScreenBaseController {
 public:
  static constexpr const char* kNamePhrasePrefix = "mod_name_";

  // Scene setting: what the game folder holds and the packaged add-ons' facts.
  Platform::Ref<Core::InstalledAddons> installedAddons;

  // Opens the screen for add-on `id`: remembers it and shows its facts as far as they are known.
  void Init(int id);

  int ModId() const { return modId; }

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void OnInstallAutoButtonClick();
  void OnInstallManuallyButtonClick();
  void ShowFacts();
  void AskForCheck();
  void OnCheckDetailsClick();

  InstallScreenView* currentView = nullptr;
  int modId = 0;
  Platform::SubscriptionList listeners;
  Install::AddonCheckReport check;
  // A check answered for an earlier opening is dropped.
  int opening = 0;
};

}  // namespace LoomwingMods::UI::InstallScreen
