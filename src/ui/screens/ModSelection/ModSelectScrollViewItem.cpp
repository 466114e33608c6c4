#include "ui/screens/ModSelection/ModSelectScrollViewItem.h"

#include "ui/framework/ServiceAccess.h"

namespace LoomwingMods::UI::ModSelectionScreen {

void ModSelectScrollViewItem::OnStart() {
  windowsManager = ResolveService<Locator::Interfaces::IWindowsManager>();
  soundsManager = ResolveService<Locator::Interfaces::ISoundsManager>();
  if (descriptionButton) {
    clickListener = descriptionButton->OnClick().AddListener([this] { OnDescriptionButtonClick(); });
  }
}

void ModSelectScrollViewItem::OnDestroy() {
  if (descriptionButton) descriptionButton->OnClick().RemoveListener(clickListener);
}

void ModSelectScrollViewItem::OnDescriptionButtonClick() {
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowAppDescriptionScreen(modId);
}

}  // namespace LoomwingMods::UI::ModSelectionScreen
