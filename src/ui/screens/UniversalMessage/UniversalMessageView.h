#pragma once
// The message popup's widgets: the text and the confirming button.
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

  Platform::UI::RichTextLabel* MessageText() const { return messageText.Get(); }
  Platform::UI::Button* YesButton() const { return yesButton.Get(); }
};

}  // namespace LoomwingMods::UI::UniversalMessage
