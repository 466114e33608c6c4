#pragma once
// The catalogue of add-ons. Its list entries open the description screens themselves; closing
// it goes through the interstitial step back to the main menu.
#include "ui/framework/BaseScreenControllerWithHeader.h"

namespace LoomwingMods::UI::ModSelectionScreen {

class ModSelectionScreenController : public BaseScreenControllerWithClose {
 public:
  void OnCloseEvent() override;

 private:
  void ReturnToStartMenu();
};

}  // namespace LoomwingMods::UI::ModSelectionScreen
