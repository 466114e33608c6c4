#pragma once
// What both install screens share: the rate-us button asks for an in-app review, and the
// back button goes back through the interstitial step.
#include "platform/scene/SubscriptionList.h"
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

  Platform::SubscriptionList baseListeners;
};

}  // namespace LoomwingMods::UI::InstallScreen
