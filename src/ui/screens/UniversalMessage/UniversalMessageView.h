#pragma once
// The message popup's widgets: the text, the confirming button with its caption, and the button
// that declines a question or opens a message's details (hidden for a plain message), with their
// captions.
#include "localization/LocalizedRichText.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI::UniversalMessage {

class UniversalMessageView : public BaseScreenView {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::RichTextLabel> messageText;
  Platform::Ref<Platform::UI::Button> yesButton;
  Platform::Ref<LocalizedRichText> yesCaption;
  Platform::Ref<Platform::UI::Button> noButton;
  Platform::Ref<LocalizedRichText> noCaption;

  Platform::UI::RichTextLabel* MessageText() const { return messageText.Get(); }
  Platform::UI::Button* YesButton() const { return yesButton.Get(); }
  LocalizedRichText* YesCaption() const { return yesCaption.Get(); }
  Platform::UI::Button* NoButton() const { return noButton.Get(); }
  LocalizedRichText* NoCaption() const { return noCaption.Get(); }
};

}  // namespace LoomwingMods::UI::UniversalMessage
