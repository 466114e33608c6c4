#include "ui/screens/UniversalMessage/UniversalMessageController.h"

#include "ui/framework/ServiceAccess.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::UniversalMessage {

void UniversalMessageController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<UniversalMessageView>(), *this);
}

void UniversalMessageController::SetMessage(const std::string& text) {
  if (!currentView || !currentView->MessageText()) return;
  currentView->MessageText()->SetText(text);
}

void UniversalMessageController::SubscribeListeners() {
  BaseScreenController::SubscribeListeners();
  if (!currentView || !currentView->YesButton()) return;
  yesListener = currentView->YesButton()->OnClick().AddListener([this] { OnYesButtonClick(); });
}

void UniversalMessageController::UnSubscribeListeners() {
  BaseScreenController::UnSubscribeListeners();
  if (!currentView || !currentView->YesButton()) return;
  currentView->YesButton()->OnClick().RemoveListener(yesListener);
}

void UniversalMessageController::OnYesButtonClick() {
  Need(soundsManager).PlayClick();
  Need(windowsManager).HideUniversalMessage();
}

}  // namespace LoomwingMods::UI::UniversalMessage
