#pragma once
// A windows manager that only watches the saving popup being hidden, and on which thread.
#include <vector>

#include "core/interfaces/IWindowsManager.h"
#include "platform/scene/MainThread.h"

namespace InstallTests {

class SavingPopupWatcher final : public LoomwingMods::Locator::Interfaces::IWindowsManager {
 public:
  // One entry per HideSavingPopup: whether it ran on the main thread.
  std::vector<bool> hiddenOnMainThread;

  void HideSavingPopup() override { hiddenOnMainThread.push_back(Platform::MainThread::IsCurrent()); }

  void ShowInstallModResultScreen() override {}
  void HideInstallModResultScreen() override {}
  void ShowInstallModScreen(int) override {}
  void HideInstallModScreen() override {}
  void ShowModSelectionScreen() override {}
  void HideModSelectionScreen() override {}
  void ShowUniversalMessage(const std::string&) override {}
  void HideUniversalMessage() override {}
  void ShowAppDescriptionScreen(int) override {}
  void HideAppDescriptionScreen() override {}
  void ShowConsentPage(LoomwingMods::Action) override {}
  void HideConsentPage() override {}
  void ShowPolicyScreen(LoomwingMods::Action) override {}
  void HidePolicyScreen(bool) override {}
  void ShowStartMenu() override {}
  void HideStartMenu() override {}
  void ShowHelpScreen() override {}
  void HideHelpScreen(bool) override {}
  void ShowSavingPopup() override {}
  void ShowWatchAdPopup(int, LoomwingMods::Action) override {}
  void HideWatchAdPopup() override {}
  void HidePrevious() override {}
};

}  // namespace InstallTests
