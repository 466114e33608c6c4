#pragma once
// The ad consent page: records both networks' answers through the ads manager when the user
// accepts or declines (or at once when a toggle is switched), then runs the callback the
// window manager gave it. Accept on the text gives both consents, decline gives neither; in the
// settings, accept stores what the switches show. The page can be opened again at any time on
// its settings (OpenSettings), showing the answers in force.
#include <string>

#include "core/interfaces/Action.h"
#include "platform/scene/SubscriptionList.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/ConsentScreen/ConsentScreenView.h"

namespace LoomwingMods::UI::ConsentScreen {

class ConsentScreenController : public BaseScreenController {
 public:
  static constexpr const char* kDefaultAdmobPolicyUrl = "https://policies.google.com/technologies/partner-sites";
  static constexpr const char* kDefaultUnityPolicyUrl =
      "https://unity.com/legal/game-player-and-app-user-privacy-policy";

  // Scene settings: the networks' policy pages, opened in the system's browser.
  std::string admobPolicyUrl = kDefaultAdmobPolicyUrl;
  std::string unityPolicyUrl = kDefaultUnityPolicyUrl;

  // Run after the user has accepted.
  const Action& OnConsentClose() const { return onConsentClose; }
  void SetOnConsentClose(Action callback) { onConsentClose = std::move(callback); }
  // From the settings sub-page back to the explanatory text; whether the settings were open.
  bool BackFromSettings();
  // The settings sub-page with the switches showing the answers in force; for a page opened
  // again after the first answer.
  void OpenSettings();
  // The back key: the first time it only leaves the settings (an answer is awaited); opened
  // again, it closes the page and keeps the answers in force.
  void OnBackKey();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void OnAdmobToggleValueChanged(bool isOn);
  void OnUnityAdsToggleValueChanged(bool isOn);
  void OnSettingsButtonClick();
  void OnAcceptButtonClick();
  void OnDeclineButtonClick();
  void Answer(bool admob, bool unity);
  void OnAdmobPolicyButtonClick();
  void OnUnityPolicyButtonClick();

  ConsentScreenView* currentView = nullptr;
  Action onConsentClose;
  bool reopened = false;
  Platform::SubscriptionList listeners;
};

}  // namespace LoomwingMods::UI::ConsentScreen
