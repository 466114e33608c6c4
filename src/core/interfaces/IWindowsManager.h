#pragma once
// Navigation: the only way screens show and hide each other.
#include <string>

#include "core/interfaces/Action.h"
#include "core/interfaces/InstallOutcome.h"

namespace LoomwingMods::Locator::Interfaces {

class IWindowsManager {
 public:
  virtual ~IWindowsManager() = default;
  virtual void ShowInstallModResultScreen() = 0;
  virtual void HideInstallModResultScreen() = 0;
  virtual void ShowInstallModScreen(int id) = 0;
  virtual void HideInstallModScreen() = 0;
  virtual void ShowModSelectionScreen() = 0;
  virtual void HideModSelectionScreen() = 0;
  virtual void ShowUniversalMessage(const std::string& localizedKey) = 0;
  virtual void HideUniversalMessage() = 0;
  virtual void ShowAppDescriptionScreen(int id) = 0;
  virtual void HideAppDescriptionScreen() = 0;
  virtual void ShowConsentPage(Action callback) = 0;
  virtual void HideConsentPage() = 0;
  virtual void ShowPolicyScreen(Action callback) = 0;
  virtual void HidePolicyScreen(bool withCallback) = 0;
  virtual void ShowStartMenu() = 0;
  virtual void HideStartMenu() = 0;
  virtual void ShowHelpScreen() = 0;
  virtual void HideHelpScreen(bool withAds) = 0;
  virtual void ShowSavingPopup() = 0;
  virtual void HideSavingPopup() = 0;
  virtual void ShowWatchAdPopup(int modId, Action shownCallback) = 0;
  virtual void HideWatchAdPopup() = 0;
  virtual void HidePrevious() = 0;
  // What the install result screen tells, shown now or when it opens. Navigation that knows
  // no result screen ignores it.
  virtual void ShowInstallOutcome(const InstallOutcome& outcome) { (void)outcome; }
};

}  // namespace LoomwingMods::Locator::Interfaces
