#pragma once
// The catalogue of add-ons. Its list entries open the description screens themselves; closing
// it goes through the interstitial step back to the main menu. Each showing asks again what the
// game folder holds (the game may have imported an add-on meanwhile).
#include "core/InstalledAddons.h"
#include "platform/scene/Ref.h"
#include "ui/framework/BaseScreenControllerWithHeader.h"

namespace LoomwingMods::UI::ModSelectionScreen {

class ModSelectionScreenController : public BaseScreenControllerWithClose {
 public:
  // Scene setting: what the game folder holds, asked again at each showing.
  Platform::Ref<Core::InstalledAddons> installedAddons;

  void OnCloseEvent() override;

 protected:
  void SubscribeListeners() override;

 private:
  void ReturnToStartMenu();
};

}  // namespace LoomwingMods::UI::ModSelectionScreen
