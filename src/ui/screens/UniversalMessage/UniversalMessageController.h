#pragma once
// A general message popup owned by the window manager: shows the text it is given (already
// translated) and closes itself when the user confirms. Asked as a question, its yes button
// carries the caption given and runs the answer's action once the popup has closed; the no
// button closes it and runs its own action, if any. A destructive question's yes button looks
// destructive; every other showing has the going-on look. A message with details offers that
// second button as "Details": it shows the details under the text, in small print, and the popup
// stays.
#include <optional>
#include <string>

#include "core/interfaces/Action.h"
#include "platform/scene/SubscriptionList.h"
#include "platform/ui/Vec2.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/UniversalMessage/UniversalMessageView.h"

namespace LoomwingMods::UI::UniversalMessage {

class UniversalMessageController : public BaseScreenController {
 public:
  static constexpr const char* kOkPhrase = "message_ok";
  static constexpr const char* kNoPhrase = "message_no";
  static constexpr const char* kDetailsPhrase = "details_show";
  static constexpr const char* kHideDetailsPhrase = "details_hide";

  void SetMessage(const std::string& text);
  // The next showing is a question; a plain SetMessage afterwards makes it a message again.
  void SetQuestion(const std::string& text, const std::string& yesPhrase, Action onYes, Action onNo = nullptr,
                   bool destructive = false);
  void SetMessageWithDetails(const std::string& text, const std::string& details);
  void OnYesButtonClick();
  void OnNoButtonClick();

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void ShowButtons(const std::string& yesPhrase, bool withNo, bool destructive,
                   const std::string& noPhrase = kNoPhrase);
  void ShowText();
  // Closes the popup, then runs the answer chosen (both answers are dropped first).
  void Answer(Action& chosen);

  UniversalMessageView* currentView = nullptr;
  Action onYes;
  Action onNo;
  std::string messageText;
  std::string messageDetails;  // empty: the second button declines
  bool detailsShown = false;
  std::optional<Platform::UI::Vec2> yesHome;
  Platform::SubscriptionList listeners;
};

}  // namespace LoomwingMods::UI::UniversalMessage
