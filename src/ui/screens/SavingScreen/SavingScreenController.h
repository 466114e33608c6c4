#pragma once
// The saving popup: covers the install screen while the manual install runs. The window
// manager starts its text animation when it shows it and stops it when the plugin reports.
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/SavingScreen/SavingScreenView.h"

namespace LoomwingMods::UI::SavingScreen {

class SavingScreenController : public BaseScreenController {
 public:
  void Animate();
  void StopAnimation();

 protected:
  void OnCreate() override;

 private:
  SavingScreenView* currentView = nullptr;
};

}  // namespace LoomwingMods::UI::SavingScreen
