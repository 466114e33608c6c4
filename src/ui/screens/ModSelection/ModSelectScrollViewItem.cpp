#include "ui/screens/ModSelection/ModSelectScrollViewItem.h"

#include "ui/framework/AddonStateListener.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ModSelection/AddonStateText.h"

namespace LoomwingMods::UI::ModSelectionScreen {

void ModSelectScrollViewItem::OnStart() {
  windowsManager = ResolveService<Locator::Interfaces::IWindowsManager>();
  soundsManager = ResolveService<Locator::Interfaces::ISoundsManager>();
  listeners.Add(OnClickOf(descriptionButton.Get(), [this] { OnDescriptionButtonClick(); }));
  listeners.Add(OnAddonStateOf(installedAddons.Get(), [this] { return modId; }, [this] { ShowState(); }));
  ShowState();
}

// The button may live on elsewhere: the handler goes with the entry.
void ModSelectScrollViewItem::OnDestroy() { listeners.Reset(); }

void ModSelectScrollViewItem::ShowState() {
  if (stateText && installedAddons) ShowAddonState(*stateText, installedAddons->State(modId));
}

void ModSelectScrollViewItem::OnDescriptionButtonClick() {
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowAppDescriptionScreen(modId);
}

}  // namespace LoomwingMods::UI::ModSelectionScreen
