#pragma once
// The world list's widgets: one button per world (a fixed number of them, the newest worlds
// first), the hint above them and the close button.
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "localization/LocalizedRichText.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI::WorldChoice {

class WorldChoiceView : public BaseScreenView {
 public:
  // Scene settings: each world button with the label that shows the world's name.
  struct WorldButton {
    Platform::Ref<Platform::UI::Button> button;
    Platform::Ref<Platform::UI::RichTextLabel> name;
  };
  std::vector<WorldButton> worldButtons;
  Platform::Ref<LocalizedRichText> hintText;
  Platform::Ref<Platform::UI::Button> closeButton;

  const std::vector<WorldButton>& WorldButtons() const { return worldButtons; }
  LocalizedRichText* HintText() const { return hintText.Get(); }
  Platform::UI::Button* CloseButton() const { return closeButton.Get(); }
};

}  // namespace LoomwingMods::UI::WorldChoice
