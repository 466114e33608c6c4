#pragma once
// One entry of the catalogue list: a tap opens the description screen of its add-on. It stays
// subscribed while the catalogue is hidden, from its first start until it is destroyed.
#include "core/interfaces/ISoundsManager.h"
#include "core/interfaces/IWindowsManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace LoomwingMods::UI::ModSelectionScreen {

class ModSelectScrollViewItem : public Platform::Component {
 public:
  // Scene settings.
  int modId = 0;
  Platform::Ref<Platform::UI::Button> descriptionButton;

  void OnDescriptionButtonClick();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Locator::Interfaces::IWindowsManager* windowsManager = nullptr;
  Locator::Interfaces::ISoundsManager* soundsManager = nullptr;
  Platform::ListenerId clickListener = 0;
};

}  // namespace LoomwingMods::UI::ModSelectionScreen
