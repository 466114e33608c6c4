#include "ui/screens/ConsentScreen/ConsentScreenController.h"

#include "platform/services/SystemOpener.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::ConsentScreen {

void ConsentScreenController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<ConsentScreenView>(), *this);
}

void ConsentScreenController::OnStart() {
  BaseScreenController::OnStart();
  soundsManager = ResolveService<Locator::Interfaces::ISoundsManager>();
  Need(currentView).ShowConsentText();
}

void ConsentScreenController::SubscribeListeners() {
  if (!currentView) return;
  auto& v = *currentView;
  listeners.Add(OnValueChangedOf(v.AdmobToggle(), [this](bool on) { OnAdmobToggleValueChanged(on); }));
  listeners.Add(OnValueChangedOf(v.UnityAdsToggle(), [this](bool on) { OnUnityAdsToggleValueChanged(on); }));
  listeners.Add(OnClickOf(v.SettingsButton(), [this] { OnSettingsButtonClick(); }));
  listeners.Add(OnClickOf(v.AcceptButton(), [this] { OnAcceptButtonClick(); }));
  listeners.Add(OnClickOf(v.AdmobPolicyButton(), [this] { OnAdmobPolicyButtonClick(); }));
  listeners.Add(OnClickOf(v.UnityPolicyButton(), [this] { OnUnityPolicyButtonClick(); }));
}

// Every handler added at run time goes, not only this page's own.
void ConsentScreenController::UnSubscribeListeners() {
  listeners.Reset();
  if (!currentView) return;
  auto& v = *currentView;
  for (auto* toggle : {v.AdmobToggle(), v.UnityAdsToggle()}) {
    if (toggle) toggle->OnValueChanged().RemoveAllListeners();
  }
  for (auto* button : {v.SettingsButton(), v.AcceptButton(), v.AdmobPolicyButton(), v.UnityPolicyButton()}) {
    if (button) button->OnClick().RemoveAllListeners();
  }
}

void ConsentScreenController::OnAdmobToggleValueChanged(bool isOn) { Need(adsManager).SetIsPersonalizeAdsAdmob(isOn); }

void ConsentScreenController::OnUnityAdsToggleValueChanged(bool isOn) {
  Need(adsManager).SetIsPersonalizeAdsUnity(isOn);
}

void ConsentScreenController::OnSettingsButtonClick() {
  Need(soundsManager).PlayClick();
  Need(currentView).ShowToggles();
}

bool ConsentScreenController::BackFromSettings() {
  if (!currentView || !currentView->IsShowingToggles()) return false;
  currentView->ShowToggles();
  return true;
}

void ConsentScreenController::OnAcceptButtonClick() {
  Need(soundsManager).PlayClick();
  auto& v = Need(currentView);
  auto& ads = Need(adsManager);
  ads.SetIsPersonalizeAdsAdmob(Need(v.AdmobToggle()).IsOn());
  ads.SetIsPersonalizeAdsUnity(Need(v.UnityAdsToggle()).IsOn());
  Need(windowsManager).HideConsentPage();
  // A copy: the callback may show the page again and so replace what it runs from.
  Action callback = onConsentClose;
  Invoke(callback);
}

void ConsentScreenController::OnAdmobPolicyButtonClick() {
  Need(soundsManager).PlayClick();
  Platform::SystemOpener::Current().OpenUrl(admobPolicyUrl);
}

void ConsentScreenController::OnUnityPolicyButtonClick() {
  Need(soundsManager).PlayClick();
  Platform::SystemOpener::Current().OpenUrl(unityPolicyUrl);
}

}  // namespace LoomwingMods::UI::ConsentScreen
