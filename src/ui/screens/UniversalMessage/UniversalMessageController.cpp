#include "ui/screens/UniversalMessage/UniversalMessageController.h"

#include "localization/RefusalText.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::UniversalMessage {

void UniversalMessageController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<UniversalMessageView>(), *this);
}

void UniversalMessageController::SetMessage(const std::string& message) {
  onYes = nullptr;
  onNo = nullptr;
  messageText = message;
  messageDetails.clear();
  detailsShown = false;
  ShowButtons(kOkPhrase, false, false);
  ShowText();
}

void UniversalMessageController::SetMessageWithDetails(const std::string& message, const std::string& more) {
  SetMessage(message);
  messageDetails = more;
  ShowButtons(kOkPhrase, true, false, kDetailsPhrase);
}

void UniversalMessageController::ShowText() {
  if (!currentView || !currentView->MessageText()) return;
  std::string shown = messageText;
  if (detailsShown) shown += "\n\n<size=28>" + PlainForMarkup(messageDetails) + "</size>";
  currentView->MessageText()->SetText(shown);
}

void UniversalMessageController::SetQuestion(const std::string& text, const std::string& yesPhrase, Action yes,
                                             Action no, bool destructive) {
  SetMessage(text);
  onYes = std::move(yes);
  onNo = std::move(no);
  ShowButtons(yesPhrase, true, destructive);
}

void UniversalMessageController::ShowButtons(const std::string& yesPhrase, bool withNo, bool destructive,
                                             const std::string& noPhrase) {
  if (!currentView) return;
  if (auto* background = currentView->YesBackground()) {
    const std::string& sprite = destructive ? currentView->DestructiveSprite() : currentView->GoSprite();
    const auto& shown = background->Sprite();
    if (!sprite.empty() && (!shown || shown->AssetPath() != sprite)) background->SetSprite(sprite);
  }
  if (auto* caption = currentView->YesCaption(); caption && caption->phraseName != yesPhrase) {
    caption->phraseName = yesPhrase;
    caption->Refresh();
  }
  if (auto* caption = currentView->NoCaption(); caption && caption->phraseName != noPhrase) {
    caption->phraseName = noPhrase;
    caption->Refresh();
  }
  if (auto* no = currentView->NoButton()) no->Object().SetActive(withNo);
  // A lone confirming button sits in the middle, beside the declining one on the right.
  if (auto* yes = currentView->YesButton(); yes && currentView->NoButton()) {
    if (auto* rect = yes->GetComponent<Platform::UI::RectTransform>()) {
      if (!yesHome) yesHome = rect->AnchoredPosition();
      const auto noRect = currentView->NoButton()->GetComponent<Platform::UI::RectTransform>();
      const float middle = noRect ? (yesHome->x + noRect->AnchoredPosition().x) / 2 : yesHome->x;
      rect->SetAnchoredPosition({withNo ? yesHome->x : middle, yesHome->y});
    }
  }
}

void UniversalMessageController::SubscribeListeners() {
  BaseScreenController::SubscribeListeners();
  if (!currentView) return;
  listeners.Add(OnClickOf(currentView->YesButton(), [this] { OnYesButtonClick(); }));
  listeners.Add(OnClickOf(currentView->NoButton(), [this] { OnNoButtonClick(); }));
}

void UniversalMessageController::UnSubscribeListeners() {
  BaseScreenController::UnSubscribeListeners();
  listeners.Reset();
}

// The answer runs after the popup is asked to close, so it may open the popup again.
void UniversalMessageController::OnYesButtonClick() {
  Need(soundsManager).PlayClick();
  Answer(onYes);
}

void UniversalMessageController::OnNoButtonClick() {
  Need(soundsManager).PlayClick();
  if (messageDetails.empty()) {
    Answer(onNo);
    return;
  }
  detailsShown = !detailsShown;
  ShowText();
  if (auto* caption = currentView ? currentView->NoCaption() : nullptr) {
    caption->phraseName = detailsShown ? kHideDetailsPhrase : kDetailsPhrase;
    caption->Refresh();
  }
}

void UniversalMessageController::Answer(Action& chosen) {
  Action answer = std::move(chosen);
  onYes = nullptr;
  onNo = nullptr;
  Need(windowsManager).HideUniversalMessage();
  if (answer) answer();
}

}  // namespace LoomwingMods::UI::UniversalMessage
