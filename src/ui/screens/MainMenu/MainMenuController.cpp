#include "ui/screens/MainMenu/MainMenuController.h"

#include <utility>

#include "core/SoundsManager.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::MainMenu {
namespace {

template <class Widget, class Handler>
Platform::ListenerId AddClick(Widget* button, Handler handler) {
  return button ? button->OnClick().AddListener(std::move(handler)) : 0;
}

template <class Widget>
void RemoveClick(Widget* button, Platform::ListenerId id) {
  if (button) button->OnClick().RemoveListener(id);
}

}  // namespace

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
    soundListener = toggle->OnValueChanged().AddListener([this](bool isOn) { SoundToggleClick(isOn); });
  }
  toModsListener = AddClick(currentView->ToModsButton(), [this] { ToModsButtonClick(); });
  instructionsListener = AddClick(currentView->InstructionsButton(), [this] { InstructionsButtonClick(); });
  policyListener = AddClick(currentView->PolicyButton(), [this] { PolicyButtonClick(); });
  adSettingsListener = AddClick(currentView->AdSettingsButton(), [this] { AdSettingsButtonClick(); });
}

void MainMenuController::UnSubscribeListeners() {
  if (currentView) {
    if (auto* toggle = currentView->SoundBtn()) toggle->OnValueChanged().RemoveListener(soundListener);
    RemoveClick(currentView->ToModsButton(), toModsListener);
    RemoveClick(currentView->InstructionsButton(), instructionsListener);
    RemoveClick(currentView->PolicyButton(), policyListener);
    RemoveClick(currentView->AdSettingsButton(), adSettingsListener);
  }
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
