#include "ui/screens/HelpScreen/HelpScreenController.h"

#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::HelpScreen {

void HelpScreenController::OnCreate() {
  BaseScreenControllerWithClose::OnCreate();
  currentView = ReportWrongView(ViewAs<HelpScreenView>(), *this);
}

void HelpScreenController::SubscribeListeners() {
  if (!currentView) return;
  policyListener = OnClickOf(currentView->PolicyBtn(), [this] { OnPolicyButtonClick(); });
}

void HelpScreenController::UnSubscribeListeners() { policyListener.Reset(); }

void HelpScreenController::OnPolicyButtonClick() {
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowPolicyScreen(nullptr);
}

// Two interstitial requests in one tap: the close bar's own, whose completion goes back a
// page, and the window manager's, whose completion hides this screen.
void HelpScreenController::OnCloseEvent() {
  BaseScreenControllerWithClose::OnCloseEvent();
  Need(windowsManager).HideHelpScreen(true);
}

}  // namespace LoomwingMods::UI::HelpScreen
