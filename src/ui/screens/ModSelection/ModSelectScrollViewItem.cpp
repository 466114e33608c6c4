#include "ui/screens/ModSelection/ModSelectScrollViewItem.h"

#include "ui/framework/ServiceAccess.h"
#include "ui/screens/ModSelection/AddonStateText.h"

namespace LoomwingMods::UI::ModSelectionScreen {

void ModSelectScrollViewItem::OnStart() {
  windowsManager = ResolveService<Locator::Interfaces::IWindowsManager>();
  soundsManager = ResolveService<Locator::Interfaces::ISoundsManager>();
  if (descriptionButton) {
    clickListener = descriptionButton->OnClick().AddListener([this] { OnDescriptionButtonClick(); });
  }
  addons = &Core::InstalledAddons::Instance();
  stateListener = addons->OnStateChanged.AddListener([this](int id) {
    if (id == modId) ShowState();
  });
  ShowState();
}

void ModSelectScrollViewItem::OnDestroy() {
  if (descriptionButton) descriptionButton->OnClick().RemoveListener(clickListener);
  if (addons) addons->OnStateChanged.RemoveListener(stateListener);
}

void ModSelectScrollViewItem::ShowState() {
  if (stateText && addons) ShowAddonState(*stateText, addons->State(modId));
}

void ModSelectScrollViewItem::OnDescriptionButtonClick() {
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowAppDescriptionScreen(modId);
}

}  // namespace LoomwingMods::UI::ModSelectionScreen
