#pragma once
// What both install screens share: the rate-us button asks for an in-app review, and the
// back button goes back through the interstitial step.
#include "platform/scene/Event.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/InstallScreen/InstallScreenViewBase.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallScreenBaseController : public BaseScreenController {
 public:
  // Wait between the interstitial step and going back.
  static constexpr float kBackDelay = 0.1f;

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;
  virtual void OnBackButtonClick();

  InstallScreenViewBase* currentView = nullptr;

 private:
  void OnRateUsButtonClick();

  Platform::ListenerId rateUsListener = 0;
  Platform::ListenerId backListener = 0;
};

}  // namespace LoomwingMods::UI::InstallScreen
