#pragma once
// A general message popup owned by the window manager: shows the text it is given (already
// translated) and closes itself when the user confirms.
#include <string>

#include "platform/scene/Event.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/UniversalMessage/UniversalMessageView.h"

namespace LoomwingMods::UI::UniversalMessage {

class UniversalMessageController : public BaseScreenController {
 public:
  void SetMessage(const std::string& text);
  void OnYesButtonClick();

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  UniversalMessageView* currentView = nullptr;
  Platform::ListenerId yesListener = 0;
};

}  // namespace LoomwingMods::UI::UniversalMessage
