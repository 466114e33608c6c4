#pragma once
// The instructions screen: a way to the privacy policy, and a close that goes through the
// close bar's interstitial step and also asks the window manager to hide the screen with ads.
#include "platform/scene/Subscription.h"
#include "ui/framework/BaseScreenControllerWithHeader.h"
#include "ui/screens/HelpScreen/HelpScreenView.h"

namespace LoomwingMods::UI::HelpScreen {

class HelpScreenController : public BaseScreenControllerWithClose {
 public:
  void OnPolicyButtonClick();
  void OnCloseEvent() override;

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  HelpScreenView* currentView = nullptr;
  Platform::Subscription policyListener;
};

}  // namespace LoomwingMods::UI::HelpScreen
