#pragma once
// The privacy policy screen's widgets: the scrolling policy text, an accept button and the way
// to the ad consent settings, under the header and close bar.
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/BaseScreenViewWithHeader.h"

namespace LoomwingMods::UI::PrivacyScreen {

class PrivacyScreenView : public BaseScreenViewWithClose {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::ScrollView> descriptionScrollRect;
  Platform::Ref<Platform::UI::Button> acceptButton;
  Platform::Ref<Platform::UI::Button> adSettingsButton;

  Platform::UI::ScrollView* DescriptionScrollRect() const { return descriptionScrollRect.Get(); }
  Platform::UI::Button* AcceptButton() const { return acceptButton.Get(); }
  Platform::UI::Button* AdSettingsButton() const { return adSettingsButton.Get(); }

  // Brings the policy text back to its top.
  void UpdateLayout();
};

}  // namespace LoomwingMods::UI::PrivacyScreen
