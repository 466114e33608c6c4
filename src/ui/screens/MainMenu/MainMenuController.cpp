#include "ui/screens/MainMenu/MainMenuController.h"

#include "core/SoundsManager.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::MainMenu {

void MainMenuController::OnCreate() {
  BaseScreenControllerWithHeader::OnCreate();
  currentView = ReportWrongView(ViewAs<MainMenuView>(), *this);
}

void MainMenuController::SubscribeListeners() {
  BaseScreenControllerWithHeader::SubscribeListeners();
  if (!currentView) return;
  if (auto* toggle = currentView->SoundBtn()) {
    // Set before its handler is attached, so showing the setting stores and clicks nothing.
    toggle->SetIsOnWithoutNotify(SoundsManager::IsSoundOn());
    listeners.Add(toggle->OnValueChanged().AddListener([this](bool isOn) { SoundToggleClick(isOn); }));
  }
  listeners.Add(OnClickOf(currentView->ToModsButton(), [this] { ToModsButtonClick(); }));
  listeners.Add(OnClickOf(currentView->InstructionsButton(), [this] { InstructionsButtonClick(); }));
  listeners.Add(OnClickOf(currentView->PolicyButton(), [this] { PolicyButtonClick(); }));
  listeners.Add(OnClickOf(currentView->AdSettingsButton(), [this] { AdSettingsButtonClick(); }));
}

void MainMenuController::UnSubscribeListeners() {
  listeners.Reset();
  BaseScreenControllerWithHeader::UnSubscribeListeners();
}

// The click comes after the switch, so switching sound off is silent.
void MainMenuController::SoundToggleClick(bool isOn) {
  SoundsManager::SetIsSoundOn(isOn);
  Need(soundsManager).PlayClick();
}

void MainMenuController::ToModsButtonClick() {
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowModSelectionScreen();
}

void MainMenuController::InstructionsButtonClick() {
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowHelpScreen();
}

void MainMenuController::PolicyButtonClick() {
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowPolicyScreen(nullptr);
}

void MainMenuController::AdSettingsButtonClick() {
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowConsentSettings();
}

}  // namespace LoomwingMods::UI::MainMenu
