#include "ui/screens/PrivacyScreen/PrivacyScreenController.h"

#include "core/DoWithDelayUtil.h"
#include "platform/scene/Ref.h"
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
}

void PrivacyScreenController::Disabled() {
  BaseScreenControllerWithClose::Disabled();
  if (currentView && currentView->AcceptButton()) currentView->AcceptButton()->OnClick().RemoveListener(acceptListener);
  OnLanguageChanged().RemoveListener(languageListener);
}

void PrivacyScreenController::OnLanguageChangedEvent() {
  Platform::Ref<PrivacyScreenView> privacyView(currentView);
  DoWithDelayUtil::DoWithDelay(kLayoutDelay, [privacyView] {
    if (privacyView) privacyView->UpdateLayout();
  });
}

void PrivacyScreenController::OnAcceptButtonClick() { OnCloseEvent(); }

}  // namespace LoomwingMods::UI::PrivacyScreen
