#pragma once
// The description screen of one add-on: install leads through the watch-ad popup to the
// install screen; closing goes through the interstitial step back to the catalogue.
#include "platform/scene/Event.h"
#include "ui/framework/BaseScreenControllerWithHeader.h"
#include "ui/screens/ModSelection/AppDescriptionScreenView.h"

namespace LoomwingMods::UI::ModSelectionScreen {

class AppDescriptionScreenController : public BaseScreenControllerWithClose {
 public:
  void OnInstallButtonClick();
  void OnCloseEvent() override;

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void OnWatchAdPopupShown();
  void ReturnToCatalogue();

  AppDescriptionScreenView* currentView = nullptr;
  Platform::ListenerId installListener = 0;
};

}  // namespace LoomwingMods::UI::ModSelectionScreen
