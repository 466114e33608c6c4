#pragma once
// The header layer: the language selector with six buttons and the indicator images, and
// the class-wide OnLanguageChanged raised one thirtieth of a second after a choice.
#include <string>
#include <vector>

#include "platform/localization/SystemLanguage.h"
#include "platform/scene/Event.h"
#include "platform/scene/SubscriptionList.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/framework/BaseScreenViewWithHeader.h"

namespace LoomwingMods::UI {

class BaseScreenControllerWithHeader : public BaseScreenController {
 public:
  static constexpr float kLanguageChangedDelay = 0.033333335f;

  // Shared by every header screen.
  static Platform::Event<>& OnLanguageChanged() { return onLanguageChanged; }

  void ShowLanguageSelector();
  void HideLanguageSelector();
  // Closes the language list when it is open; whether it was.
  bool CloseLanguageSelector();
  void ResetImages();
  void UpdateLangButton();
  void LangButtonClick(const std::string& language);

 protected:
  void OnCreate() override;
  void Enabled() override;
  void Disabled() override;

  BaseScreenViewWithHeader* currentView = nullptr;

 private:

  Platform::SubscriptionList headerListeners;
  static inline Platform::Event<> onLanguageChanged;
};

// The close layer: a close button whose default lets the ads manager show an interstitial,
// then goes back to the previous page.
class BaseScreenControllerWithClose : public BaseScreenControllerWithHeader {
 public:
  static constexpr float kCloseDelay = 0.1f;

  virtual void OnCloseEvent();

 protected:
  void OnCreate() override;
  void Enabled() override;
  void Disabled() override;

  BaseScreenViewWithClose* currentView = nullptr;

 private:
  Platform::Subscription closeListener;
};

}  // namespace LoomwingMods::UI
