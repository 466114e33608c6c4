#pragma once
// The install screen of one add-on: its versions text, the automatic install (staged file
// handed to the system's opener) and the manual one (ManualInstall).
#include <set>
#include <string>

#include "ui/screens/InstallScreen/InstallScreenBaseController.h"
#include "ui/screens/InstallScreen/InstallScreenView.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallScreenController : public InstallScreenBaseController {
 public:
  static constexpr const char* kVersionsPhrasePrefix = "versions_";
  static constexpr const char* kNamePhrasePrefix = "mod_name_";

  // Opens the screen for add-on `id`: remembers it and shows its versions text.
  void Init(int id);

  int ModId() const { return modId; }

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void OnInstallAutoButtonClick();
  void OnInstallManuallyButtonClick();
  std::string VersionsTextFor(const std::string& phrase);

  InstallScreenView* currentView = nullptr;
  int modId = 0;
  Platform::ListenerId installListener = 0;
  Platform::ListenerId installManuallyListener = 0;
  // Missing phrases already reported, so a repeated opening does not repeat the warning.
  std::set<std::string> reportedMissingPhrases;
};

}  // namespace LoomwingMods::UI::InstallScreen
