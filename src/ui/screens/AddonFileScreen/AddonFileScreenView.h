#pragma once
// The widgets of the screen an add-on file opens on: the file's name, its pieces, what an import
// would do (and then the installer's answer), Install, Cancel and the bar's back button.
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI::AddonFileScreen {

class AddonFileScreenView : public BaseScreenView {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::RichTextLabel> nameText;
  Platform::Ref<Platform::UI::RichTextLabel> piecesText;
  Platform::Ref<Platform::UI::RichTextLabel> planText;
  Platform::Ref<Platform::UI::Button> installButton;
  Platform::Ref<Platform::UI::Button> cancelButton;
  Platform::Ref<Platform::UI::Button> backButton;

  Platform::UI::RichTextLabel* NameText() const { return nameText.Get(); }
  Platform::UI::RichTextLabel* PiecesText() const { return piecesText.Get(); }
  Platform::UI::RichTextLabel* PlanText() const { return planText.Get(); }
  Platform::UI::Button* InstallButton() const { return installButton.Get(); }
  Platform::UI::Button* CancelButton() const { return cancelButton.Get(); }
  Platform::UI::Button* BackButton() const { return backButton.Get(); }
};

}  // namespace LoomwingMods::UI::AddonFileScreen
