#include "ui/screens/PrivacyScreen/PrivacyScreenController.h"

#include "core/DoWithDelayUtil.h"
#include "platform/scene/Ref.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::PrivacyScreen {

void PrivacyScreenController::OnCreate() {
  BaseScreenControllerWithClose::OnCreate();
  currentView = ReportWrongView(ViewAs<PrivacyScreenView>(), *this);
}

void PrivacyScreenController::Enabled() {
  BaseScreenControllerWithClose::Enabled();
  listeners.Add(OnLanguageChanged().AddListener([this] { OnLanguageChangedEvent(); }));
  if (currentView) {
    listeners.Add(OnClickOf(currentView->AcceptButton(), [this] { OnAcceptButtonClick(); }));
    listeners.Add(OnClickOf(currentView->AdSettingsButton(), [this] { OnAdSettingsButtonClick(); }));
  }
}

void PrivacyScreenController::Disabled() {
  BaseScreenControllerWithClose::Disabled();
  listeners.Reset();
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
