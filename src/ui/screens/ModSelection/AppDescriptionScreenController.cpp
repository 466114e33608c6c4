#include "ui/screens/ModSelection/AppDescriptionScreenController.h"

#include "core/DoWithDelayUtil.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Ref.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::ModSelectionScreen {

void AppDescriptionScreenController::OnCreate() {
  BaseScreenControllerWithClose::OnCreate();
  currentView = ReportWrongView(ViewAs<AppDescriptionScreenView>(), *this);
}

void AppDescriptionScreenController::SubscribeListeners() {
  if (!currentView || !currentView->InstallButton()) return;
  installListener = currentView->InstallButton()->OnClick().AddListener([this] { OnInstallButtonClick(); });
}

void AppDescriptionScreenController::UnSubscribeListeners() {
  if (!currentView || !currentView->InstallButton()) return;
  currentView->InstallButton()->OnClick().RemoveListener(installListener);
}

void AppDescriptionScreenController::OnInstallButtonClick() {
  Need(soundsManager).PlayClick();
  Platform::Ref<AppDescriptionScreenController> self(this);
  Need(windowsManager).ShowWatchAdPopup(Need(currentView).ModId(), [self] {
    if (self) self->OnWatchAdPopupShown();
  });
}

// The id is read again: it is the screen's, whatever it was when the popup opened.
void AppDescriptionScreenController::OnWatchAdPopupShown() {
  Need(windowsManager).ShowInstallModScreen(Need(currentView).ModId());
}

// Always back to the catalogue, not through the page history; the navigation starts on a
// coming frame, never inside the ads manager's call.
void AppDescriptionScreenController::OnCloseEvent() {
  Need(soundsManager).PlayClick();
  Platform::Ref<AppDescriptionScreenController> self(this);
  Need(adsManager).ShowAdmobInterstitial([self] {
    Platform::MainThreadDispatcher::Post([self] {
      DoWithDelayUtil::DoWithDelay(kCloseDelay, [self] {
        if (self) self->ReturnToCatalogue();
      });
    });
  });
}

void AppDescriptionScreenController::ReturnToCatalogue() { Need(windowsManager).ShowModSelectionScreen(); }

}  // namespace LoomwingMods::UI::ModSelectionScreen
