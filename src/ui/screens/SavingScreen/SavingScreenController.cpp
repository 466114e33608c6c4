#include "ui/screens/SavingScreen/SavingScreenController.h"

#include "ui/framework/ServiceAccess.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::SavingScreen {

void SavingScreenController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<SavingScreenView>(), *this);
}

void SavingScreenController::Animate() { Need(currentView).AnimateText(); }

void SavingScreenController::StopAnimation() { Need(currentView).StopAnimateText(); }

void SavingScreenController::ShowProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal) {
  Need(currentView).ShowProgress(bytesWritten, bytesTotal);
}

void SavingScreenController::HideProgress() { Need(currentView).HideProgress(); }

}  // namespace LoomwingMods::UI::SavingScreen
