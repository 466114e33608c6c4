#pragma once
// The install screen's widgets: the add-on's name and versions text (over which a tap shows what
// the check found, when it found something) and the two ways to install it.
#include "localization/LocalizedRichText.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/screens/InstallScreen/InstallScreenViewBase.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallScreenView : public InstallScreenViewBase {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::Button> installModButton;
  Platform::Ref<Platform::UI::Button> installModManuallyButton;
  Platform::Ref<Platform::UI::RichTextLabel> versionsText;
  // The add-on's name (may be absent).
  Platform::Ref<LocalizedRichText> modNameText;
  Platform::Ref<Platform::UI::Button> checkDetailsButton;

  Platform::UI::Button* InstallModButton() const { return installModButton.Get(); }
  Platform::UI::Button* InstallModManuallyButton() const { return installModManuallyButton.Get(); }
  Platform::UI::RichTextLabel* VersionsText() const { return versionsText.Get(); }
  LocalizedRichText* ModNameText() const { return modNameText.Get(); }
  Platform::UI::Button* CheckDetailsButton() const { return checkDetailsButton.Get(); }
};

}  // namespace LoomwingMods::UI::InstallScreen
