#pragma once
// The ad consent page's widgets: the explanatory text, a settings sub-page with one toggle
// per ad network, the two networks' policy links, and the decline and accept buttons, alike in
// size and look. While the settings are open the accept button stores what the toggles show,
// and its caption says so.
#include "localization/LocalizedRichText.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI::ConsentScreen {

class ConsentScreenView : public BaseScreenView {
 public:
  static constexpr const char* kShowTogglesLog = "SHOW TOGGLES";

  ConsentScreenView() { withBanner = true; }

  // Scene settings.
  Platform::Ref<Platform::UI::Toggle> admobToggle;
  Platform::Ref<Platform::UI::Toggle> unityAdsToggle;
  Platform::Ref<Platform::UI::Button> settingsButton;
  Platform::Ref<Platform::UI::Button> acceptButton;
  Platform::Ref<Platform::UI::Button> declineButton;
  Platform::Ref<Platform::UI::Button> admobPolicyButton;
  Platform::Ref<Platform::UI::Button> unityPolicyButton;
  Platform::Ref<Platform::SceneObject> mainSubPage;
  Platform::Ref<Platform::SceneObject> settingsSubPage;
  Platform::Ref<Platform::SceneObject> settingsTextHeader;
  // The settings button's caption: what the button does now (open the settings, or go back
  // to the text while they are open).
  Platform::Ref<LocalizedRichText> settingsButtonText;
  std::string openSettingsPhrase = "consent_settings";
  std::string closeSettingsPhrase = "consent_settings_back";
  // The accept button's caption: accept both, or (in the settings) store the choices shown.
  Platform::Ref<LocalizedRichText> acceptButtonText;
  std::string acceptAllPhrase = "consent_accept";
  std::string acceptChoicesPhrase = "consent_save";

  Platform::UI::Toggle* AdmobToggle() const { return admobToggle.Get(); }
  Platform::UI::Toggle* UnityAdsToggle() const { return unityAdsToggle.Get(); }
  Platform::UI::Button* SettingsButton() const { return settingsButton.Get(); }
  Platform::UI::Button* AcceptButton() const { return acceptButton.Get(); }
  Platform::UI::Button* DeclineButton() const { return declineButton.Get(); }
  Platform::UI::Button* AdmobPolicyButton() const { return admobPolicyButton.Get(); }
  Platform::UI::Button* UnityPolicyButton() const { return unityPolicyButton.Get(); }
  Platform::SceneObject* MainSubPage() const { return mainSubPage.Get(); }
  Platform::SceneObject* SettingsSubPage() const { return settingsSubPage.Get(); }
  Platform::SceneObject* SettingsTextHeader() const { return settingsTextHeader.Get(); }

  // True while the settings sub-page is shown.
  bool IsShowingToggles() const { return showToggles; }

  // The explanatory text; leaves the sub-page state as it is.
  void ShowConsentText();
  // Switches between the explanatory text and the settings sub-page.
  void ShowToggles();
  // The settings sub-page, whichever page is shown now.
  void ShowSettings();

 private:
  void ShowCaptions();

  bool showToggles = false;
};

}  // namespace LoomwingMods::UI::ConsentScreen
