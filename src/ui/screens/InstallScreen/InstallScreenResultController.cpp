#include "ui/screens/InstallScreen/InstallScreenResultController.h"

#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Ref.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::InstallScreen {

void InstallScreenResultController::OnCreate() {
  InstallScreenBaseController::OnCreate();
  currentView = ReportWrongView(ViewAs<InstallResultScreenView>(), *this);
}

void InstallScreenResultController::SubscribeListeners() {
  InstallScreenBaseController::SubscribeListeners();
  if (currentView && currentView->BackToModsButton()) {
    backToModsListener = currentView->BackToModsButton()->OnClick().AddListener([this] { OnBackToModsButtonClick(); });
  }
}

void InstallScreenResultController::UnSubscribeListeners() {
  if (currentView && currentView->BackToModsButton()) {
    currentView->BackToModsButton()->OnClick().RemoveListener(backToModsListener);
  }
  InstallScreenBaseController::UnSubscribeListeners();
}

// This button plays no click sound of its own.
void InstallScreenResultController::OnBackToModsButtonClick() {
  Platform::Ref<InstallScreenResultController> self(this);
  Need(adsManager).ShowAdmobInterstitial([self] {
    Platform::MainThreadDispatcher::Post([self] {
      if (!self) return;
      auto& windows = Need(self->windowsManager);
      windows.HideInstallModScreen();
      windows.HideInstallModResultScreen();
      windows.ShowModSelectionScreen();
    });
  });
}

}  // namespace LoomwingMods::UI::InstallScreen
