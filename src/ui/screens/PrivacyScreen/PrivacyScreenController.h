#pragma once
// The privacy policy screen: keeps the header's default close, lets accept close it the same
// way, brings the text back to its top after the language changes, and opens the ad consent
// settings again, where consent is changed or withdrawn.
#include "platform/scene/SubscriptionList.h"
#include "ui/framework/BaseScreenControllerWithHeader.h"
#include "ui/screens/PrivacyScreen/PrivacyScreenView.h"

namespace LoomwingMods::UI::PrivacyScreen {

class PrivacyScreenController : public BaseScreenControllerWithClose {
 public:
  // Time for the re-translated text to be laid out before it is scrolled.
  static constexpr float kLayoutDelay = 0.1f;

 protected:
  void OnCreate() override;
  void Enabled() override;
  void Disabled() override;

 private:
  void OnLanguageChangedEvent();
  void OnAcceptButtonClick();
  void OnAdSettingsButtonClick();

  PrivacyScreenView* currentView = nullptr;
  Platform::SubscriptionList listeners;
};

}  // namespace LoomwingMods::UI::PrivacyScreen
