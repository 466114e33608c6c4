#pragma once
// One entry of the catalogue list: a tap opens the description screen of its add-on; its state
// line follows what the game folder holds of it. It stays subscribed while the catalogue is
// hidden, from its first start until it is destroyed.
#include "core/InstalledAddons.h"
#include "core/interfaces/ISoundsManager.h"
#include "core/interfaces/IWindowsManager.h"
#include "localization/LocalizedRichText.h"
#include "platform/scene/Component.h"
#include "platform/scene/SubscriptionList.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace LoomwingMods::UI::ModSelectionScreen {

class ModSelectScrollViewItem : public Platform::Component {
 public:
  // Scene settings.
  int modId = 0;
  Platform::Ref<Platform::UI::Button> descriptionButton;
  Platform::Ref<LocalizedRichText> stateText;
  // What the game folder holds: the entry's state shows it.
  Platform::Ref<Core::InstalledAddons> installedAddons;

  void OnDescriptionButtonClick();
  void ShowState();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Locator::Interfaces::IWindowsManager* windowsManager = nullptr;
  Locator::Interfaces::ISoundsManager* soundsManager = nullptr;
  Platform::SubscriptionList listeners;
};

}  // namespace LoomwingMods::UI::ModSelectionScreen
