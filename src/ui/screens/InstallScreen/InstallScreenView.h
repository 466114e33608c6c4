#pragma once
// The install screen's widgets: the add-on's versions text and the two ways to install it.
#include "platform/ui/RichTextLabel.h"
#include "ui/screens/InstallScreen/InstallScreenViewBase.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallScreenView : public InstallScreenViewBase {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::Button> installModButton;
  Platform::Ref<Platform::UI::Button> installModManuallyButton;
  Platform::Ref<Platform::UI::RichTextLabel> versionsText;

  Platform::UI::Button* InstallModButton() const { return installModButton.Get(); }
  Platform::UI::Button* InstallModManuallyButton() const { return installModManuallyButton.Get(); }
  Platform::UI::RichTextLabel* VersionsText() const { return versionsText.Get(); }
};

}  // namespace LoomwingMods::UI::InstallScreen
