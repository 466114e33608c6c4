#pragma once
// The saving popup: covers the install screen while the manual install runs. The window
// manager starts its text animation when it shows it and stops it when the plugin reports.
#include <cstdint>

#include "ui/framework/BaseScreenController.h"
#include "ui/screens/SavingScreen/SavingScreenView.h"

namespace LoomwingMods::UI::SavingScreen {

class SavingScreenController : public BaseScreenController {
 public:
  void Animate();
  void StopAnimation();
  void ShowProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal);
  void HideProgress();

 protected:
  void OnCreate() override;

 private:
  SavingScreenView* currentView = nullptr;
};

}  // namespace LoomwingMods::UI::SavingScreen
