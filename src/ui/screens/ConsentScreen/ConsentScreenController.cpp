#include "ui/screens/ConsentScreen/ConsentScreenController.h"

#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ScreenViewCheck.h"
#include "ui/screens/TextLinks/OpenLink.h"

namespace LoomwingMods::UI::ConsentScreen {

void ConsentScreenController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<ConsentScreenView>(), *this);
}

void ConsentScreenController::OnStart() {
  BaseScreenController::OnStart();
  soundsManager = ResolveService<Locator::Interfaces::ISoundsManager>();
  // A page first shown when opened again starts on the settings it was opened on.
  if (!reopened) Need(currentView).ShowConsentText();
}

void ConsentScreenController::SubscribeListeners() {
  if (!currentView) return;
  auto& v = *currentView;
  listeners.Add(OnValueChangedOf(v.AdmobToggle(), [this](bool on) { OnAdmobToggleValueChanged(on); }));
  listeners.Add(OnValueChangedOf(v.UnityAdsToggle(), [this](bool on) { OnUnityAdsToggleValueChanged(on); }));
  listeners.Add(OnClickOf(v.SettingsButton(), [this] { OnSettingsButtonClick(); }));
  listeners.Add(OnClickOf(v.AcceptButton(), [this] { OnAcceptButtonClick(); }));
  listeners.Add(OnClickOf(v.DeclineButton(), [this] { OnDeclineButtonClick(); }));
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
  for (auto* button :
       {v.SettingsButton(), v.AcceptButton(), v.DeclineButton(), v.AdmobPolicyButton(), v.UnityPolicyButton()}) {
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

void ConsentScreenController::OpenSettings() {
  auto& v = Need(currentView);
  // Possibly before this page's first start, which resolves the services.
  if (!adsManager) adsManager = ResolveService<Locator::Interfaces::IAdsManager>();
  auto& ads = Need(adsManager);
  // The switches show the answers in force, so what the player sees is what the networks get.
  if (auto* toggle = v.AdmobToggle()) toggle->SetIsOnWithoutNotify(ads.AdmobNpa() == "0");
  if (auto* toggle = v.UnityAdsToggle()) toggle->SetIsOnWithoutNotify(ads.UnityAdsConsent());
  v.ShowSettings();
  reopened = true;
}

void ConsentScreenController::OnBackKey() {
  if (!reopened) {
    BackFromSettings();  // the first answer is awaited: back only leaves the settings
    return;
  }
  // Opened again later: the answers in force stay as they are.
  reopened = false;
  Need(windowsManager).HideConsentPage();
}

// On the text, accept gives both consents; in the settings, it stores what the switches show.
void ConsentScreenController::OnAcceptButtonClick() {
  Need(soundsManager).PlayClick();
  auto& v = Need(currentView);
  if (v.IsShowingToggles()) {
    Answer(Need(v.AdmobToggle()).IsOn(), Need(v.UnityAdsToggle()).IsOn());
  } else {
    Answer(true, true);
  }
}

void ConsentScreenController::OnDeclineButtonClick() {
  Need(soundsManager).PlayClick();
  Answer(false, false);
}

void ConsentScreenController::Answer(bool admob, bool unity) {
  auto& v = Need(currentView);
  auto& ads = Need(adsManager);
  ads.SetIsPersonalizeAdsAdmob(admob);
  ads.SetIsPersonalizeAdsUnity(unity);
  if (auto* toggle = v.AdmobToggle()) toggle->SetIsOnWithoutNotify(admob);
  if (auto* toggle = v.UnityAdsToggle()) toggle->SetIsOnWithoutNotify(unity);
  reopened = false;
  Need(windowsManager).HideConsentPage();
  // A copy: the callback may show the page again and so replace what it runs from.
  Action callback = onConsentClose;
  Invoke(callback);
}

void ConsentScreenController::OnAdmobPolicyButtonClick() {
  Need(soundsManager).PlayClick();
  OpenLink(admobPolicyUrl);
}

void ConsentScreenController::OnUnityPolicyButtonClick() {
  Need(soundsManager).PlayClick();
  OpenLink(unityPolicyUrl);
}

}  // namespace LoomwingMods::UI::ConsentScreen
