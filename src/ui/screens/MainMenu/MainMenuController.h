#pragma once
// The home screen: the sound switch, and the ways to the catalogue, the instructions, the
// privacy policy and the ad consent settings (consent can be changed at any time). Each time the
// menu shows, its switch shows the stored sound setting (the sound it controls), whatever state
// the scene gave it; only the user's change is stored.
#include "platform/scene/SubscriptionList.h"
#include "ui/framework/BaseScreenControllerWithHeader.h"
#include "ui/screens/MainMenu/MainMenuView.h"

namespace LoomwingMods::UI::MainMenu {

class MainMenuController : public BaseScreenControllerWithHeader {
 public:
  void SoundToggleClick(bool isOn);
  void ToModsButtonClick();
  void InstructionsButtonClick();
  void PolicyButtonClick();
  void AdSettingsButtonClick();

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  MainMenuView* currentView = nullptr;
  Platform::SubscriptionList listeners;
};

}  // namespace LoomwingMods::UI::MainMenu
