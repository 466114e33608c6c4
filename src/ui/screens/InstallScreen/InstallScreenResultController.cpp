#include "ui/screens/InstallScreen/InstallScreenResultController.h"

#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Ref.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/InstallScreen/InstallFailureText.h"
#include "ui/screens/InstallScreen/ManualInstall.h"
#include "ui/screens/ScreenViewCheck.h"
#include "ui/screens/WorldChoice/TurnOnInWorld.h"

namespace LoomwingMods::UI::InstallScreen {

namespace {

void SetActive(Platform::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetPhrase(LocalizedRichText* label, const std::string& phrase, const std::string& place = {}) {
  if (!label) return;
  label->phraseName = phrase;
  label->SetArg(place, 0);
  label->Refresh();
}

}  // namespace

void InstallScreenResultController::OnCreate() {
  InstallScreenBaseController::OnCreate();
  currentView = ReportWrongView(ViewAs<InstallResultScreenView>(), *this);
  ApplyOutcome();
}

void InstallScreenResultController::ShowOutcome(const InstallOutcome& shown) {
  outcome = shown;
  ApplyOutcome();
}

// A check mark only for success; a failure names what went wrong, and beneath it, small, the
// installer's own words for whoever needs the details.
void InstallScreenResultController::ApplyOutcome() {
  if (!currentView) return;
  auto& v = *currentView;
  bool manual = outcome.way == InstallOutcome::Way::Manual;
  if (auto* world = v.WorldButton()) SetActive(&world->Object(), manual && outcome.succeeded);
  if (auto* manualButton = v.ManualButton()) SetActive(&manualButton->Object(), !manual && !outcome.succeeded);
  // A rating is asked for only when the app did what it promised.
  if (auto* rate = v.RateUsButton()) SetActive(&rate->Object(), outcome.succeeded);
  SetActive(v.SuccessIcon(), outcome.succeeded);
  SetActive(v.FailureIcon(), !outcome.succeeded);
  if (auto* headline = v.HeadlineText()) SetActive(&headline->Object(), !outcome.succeeded);
  if (auto* reason = v.ReasonText()) {
    SetActive(&reason->Object(), !outcome.succeeded);
    reason->SetText(outcome.reason);
  }
  if (outcome.succeeded) {
    SetPhrase(v.TitleText(), manual ? "result_title_manual" : "result_title");
    SetPhrase(v.ResultText(), manual ? "result_text_manual" : "result_text");
    return;
  }
  auto failure = InstallFailureText::For(outcome);
  SetPhrase(v.TitleText(), "result_title_failed");
  SetPhrase(v.HeadlineText(), "saving_result_error");
  SetPhrase(v.ResultText(), failure.phrase, failure.place);
}

void InstallScreenResultController::SubscribeListeners() {
  InstallScreenBaseController::SubscribeListeners();
  if (!currentView) return;
  listeners.Add(OnClickOf(currentView->BackToModsButton(), [this] { OnBackToModsButtonClick(); }));
  listeners.Add(OnClickOf(currentView->WorldButton(), [this] { OnWorldButtonClick(); }));
  listeners.Add(OnClickOf(currentView->ManualButton(), [this] { OnManualButtonClick(); }));
}

void InstallScreenResultController::UnSubscribeListeners() {
  listeners.Reset();
  InstallScreenBaseController::UnSubscribeListeners();
}

// This button plays no click sound of its own.
void InstallScreenResultController::OnBackToModsButtonClick() {
  Platform::Ref<InstallScreenResultController> self(this);
  Need(adsManager).ShowAdmobInterstitial([self] {
    Platform::MainThreadDispatcher::Post([self] {
      if (!self) return;
      auto& windows = Need(self->windowsManager);
      windows.HideInstallModScreen();
      windows.HideInstallModResultScreen();
      windows.ShowModSelectionScreen();
    });
  });
}

void InstallScreenResultController::OnManualButtonClick() {
  Need(soundsManager).PlayClick();
  ManualInstall::Start(*this, Need(windowsManager), modId);
}

void InstallScreenResultController::OnWorldButtonClick() {
  Need(soundsManager).PlayClick();
  WorldChoice::TurnOnInWorld::Start(*this, Need(windowsManager), modId, Need(installedAddons.Get()));
}

}  // namespace LoomwingMods::UI::InstallScreen
