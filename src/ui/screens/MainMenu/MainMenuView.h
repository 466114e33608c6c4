#pragma once
// The home screen's widgets below the header: the sound switch and the buttons to the
// catalogue, the instructions, the privacy policy and the ad consent settings.
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/BaseScreenViewWithHeader.h"

namespace LoomwingMods::UI::MainMenu {

class MainMenuView : public BaseScreenViewWithHeader {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::Toggle> soundBtn;
  ButtonRef toModsButton;
  ButtonRef instructionsButton;
  ButtonRef policyButton;
  ButtonRef adSettingsButton;

  Platform::UI::Toggle* SoundBtn() const { return soundBtn.Get(); }
  Platform::UI::Button* ToModsButton() const { return toModsButton.Get(); }
  Platform::UI::Button* InstructionsButton() const { return instructionsButton.Get(); }
  Platform::UI::Button* PolicyButton() const { return policyButton.Get(); }
  Platform::UI::Button* AdSettingsButton() const { return adSettingsButton.Get(); }
};

}  // namespace LoomwingMods::UI::MainMenu
