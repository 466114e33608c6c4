#pragma once
// The message popup's widgets: the text, the confirming button with its caption and background,
// and the button that declines a question or opens a message's details (hidden for a plain
// message), with its caption. The confirming button's two looks are scene settings: going on,
// and deleting or taking away.
#include <string>

#include "localization/LocalizedRichText.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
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
  Platform::Ref<Platform::UI::Image> yesBackground;
  std::string goSprite;
  std::string destructiveSprite;

  Platform::UI::RichTextLabel* MessageText() const { return messageText.Get(); }
  Platform::UI::Button* YesButton() const { return yesButton.Get(); }
  LocalizedRichText* YesCaption() const { return yesCaption.Get(); }
  Platform::UI::Button* NoButton() const { return noButton.Get(); }
  LocalizedRichText* NoCaption() const { return noCaption.Get(); }
  Platform::UI::Image* YesBackground() const { return yesBackground.Get(); }
  const std::string& GoSprite() const { return goSprite; }
  const std::string& DestructiveSprite() const { return destructiveSprite; }
};

}  // namespace LoomwingMods::UI::UniversalMessage
