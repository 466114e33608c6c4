#include "ui/screens/PrivacyScreen/PrivacyScreenController.h"

#include "core/DoWithDelayUtil.h"
#include "platform/scene/Ref.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::PrivacyScreen {

void PrivacyScreenController::OnCreate() {
  BaseScreenControllerWithClose::OnCreate();
  currentView = ReportWrongView(ViewAs<PrivacyScreenView>(), *this);
}

void PrivacyScreenController::Enabled() {
  BaseScreenControllerWithClose::Enabled();
  languageListener = OnLanguageChanged().AddListener([this] { OnLanguageChangedEvent(); });
  if (currentView && currentView->AcceptButton()) {
    acceptListener = currentView->AcceptButton()->OnClick().AddListener([this] { OnAcceptButtonClick(); });
  }
  if (auto* button = currentView ? currentView->AdSettingsButton() : nullptr) {
    adSettingsListener = button->OnClick().AddListener([this] { OnAdSettingsButtonClick(); });
  }
}

void PrivacyScreenController::Disabled() {
  BaseScreenControllerWithClose::Disabled();
  if (currentView && currentView->AcceptButton()) currentView->AcceptButton()->OnClick().RemoveListener(acceptListener);
  if (auto* button = currentView ? currentView->AdSettingsButton() : nullptr) {
    button->OnClick().RemoveListener(adSettingsListener);
  }
  OnLanguageChanged().RemoveListener(languageListener);
}

void PrivacyScreenController::OnLanguageChangedEvent() {
  Platform::Ref<PrivacyScreenView> privacyView(currentView);
  DoWithDelayUtil::DoWithDelay(kLayoutDelay, [privacyView] {
    if (privacyView) privacyView->UpdateLayout();
  });
}

void PrivacyScreenController::OnAcceptButtonClick() { OnCloseEvent(); }

void PrivacyScreenController::OnAdSettingsButtonClick() {
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowConsentSettings();
}

}  // namespace LoomwingMods::UI::PrivacyScreen
