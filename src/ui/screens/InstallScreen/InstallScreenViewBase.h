#pragma once
// The widgets both install screens share: rate the app, and go back.
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI::InstallScreen {

class InstallScreenViewBase : public BaseScreenView {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::Button> rateUsButton;
  Platform::Ref<Platform::UI::Button> backButton;

  Platform::UI::Button* RateUsButton() const { return rateUsButton.Get(); }
  Platform::UI::Button* BackButton() const { return backButton.Get(); }
};

}  // namespace LoomwingMods::UI::InstallScreen
