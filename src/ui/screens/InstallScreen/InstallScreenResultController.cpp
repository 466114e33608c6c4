#include "ui/screens/InstallScreen/InstallScreenResultController.h"

#include "core/InstalledAddons.h"
#include "install/MinecraftPlugin.h"
#include "localization/PhraseText.h"
#include "localization/RefusalText.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Ref.h"
#include "ui/framework/AddonStateListener.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/InstallScreen/ManualInstall.h"
#include "ui/screens/ScreenViewCheck.h"
#include "ui/screens/UniversalMessage/GameClosedFirst.h"
#include "ui/screens/WorldChoice/TurnOnInWorld.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::UI::InstallScreen {

namespace {

void SetActive(Platform::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetPhrase(LocalizedRichText* label, const std::string& phrase) {
  if (label) label->ShowPhrase(phrase);
}

constexpr const char* kDetailsPhrase = "details_show";
constexpr const char* kHideDetailsPhrase = "details_hide";

}  // namespace

void InstallScreenResultController::OnCreate() {
  InstallScreenBaseController::OnCreate();
  currentView = ReportWrongView(ViewAs<InstallResultScreenView>(), *this);
  ApplyOutcome();
}

void InstallScreenResultController::ForAddon(int id) {
  modId = id;
  updateBefore = Addon().backChange;
}

const Core::AddonState& InstallScreenResultController::Addon() const {
  static const Core::AddonState unknown;
  return installedAddons ? installedAddons->State(modId) : unknown;
}

int InstallScreenResultController::UpdateMade() const {
  const int change = Addon().backChange;
  return change != updateBefore ? change : 0;
}

void InstallScreenResultController::ShowOutcome(const InstallOutcome& shown) {
  outcome = shown;
  detailsShown = false;
  ApplyOutcome();
}

// A check mark only for success; a failure says what went wrong in the player's language, and
// "Details" shows beneath it, small, the installer's own words for whoever needs them.
void InstallScreenResultController::ApplyOutcome() {
  if (!currentView) return;
  auto& v = *currentView;
  bool manual = outcome.way == InstallOutcome::Way::Manual;
  if (auto* world = v.WorldButton()) SetActive(&world->Object(), manual && outcome.succeeded);
  if (auto* manualButton = v.ManualButton()) SetActive(&manualButton->Object(), !manual && !outcome.succeeded);
  if (auto* undo = v.UndoButton()) SetActive(&undo->Object(), manual && outcome.succeeded && UpdateMade() != 0);
  // A rating is asked for only when the app did what it promised.
  if (auto* rate = v.RateUsButton()) SetActive(&rate->Object(), outcome.succeeded);
  SetActive(v.SuccessIcon(), outcome.succeeded);
  SetActive(v.FailureIcon(), !outcome.succeeded);
  if (auto* headline = v.HeadlineText()) SetActive(&headline->Object(), !outcome.succeeded);
  if (auto* details = v.DetailsButton()) SetActive(&details->Object(), !outcome.succeeded);
  if (auto* reason = v.ReasonText()) reason->SetText(outcome.refusal.message);
  ShowDetails(detailsShown && !outcome.succeeded);
  if (outcome.succeeded) {
    SetPhrase(v.TitleText(), manual ? "result_title_manual" : "result_title");
    SetPhrase(v.ResultText(), manual ? "result_text_manual" : "result_text");
    return;
  }
  SetPhrase(v.TitleText(), "result_title_failed");
  SetPhrase(v.HeadlineText(), "saving_result_error");
  if (auto* text = v.ResultText()) text->ShowBuiltText([refusal = outcome.refusal] { return RefusalText(refusal); });
}

void InstallScreenResultController::ShowDetails(bool shown) {
  if (!currentView) return;
  if (auto* reason = currentView->ReasonText()) SetActive(&reason->Object(), shown);
  SetPhrase(currentView->DetailsCaption(), shown ? kHideDetailsPhrase : kDetailsPhrase);
}

void InstallScreenResultController::OnDetailsButtonClick() {
  Need(soundsManager).PlayClick();
  detailsShown = !detailsShown;
  ShowDetails(detailsShown);
}

void InstallScreenResultController::SubscribeListeners() {
  InstallScreenBaseController::SubscribeListeners();
  if (!currentView) return;
  listeners.Add(OnClickOf(currentView->BackToModsButton(), [this] { OnBackToModsButtonClick(); }));
  listeners.Add(OnClickOf(currentView->WorldButton(), [this] { OnWorldButtonClick(); }));
  listeners.Add(OnClickOf(currentView->DetailsButton(), [this] { OnDetailsButtonClick(); }));
  listeners.Add(OnClickOf(currentView->ManualButton(), [this] { OnManualButtonClick(); }));
  listeners.Add(OnClickOf(currentView->UndoButton(), [this] { OnUndoButtonClick(); }));
  // The history is asked again after the install: the update shows once it is known.
  listeners.Add(OnAddonStateOf(installedAddons.Get(), [this] { return modId; }, [this] { ApplyOutcome(); }));
  ApplyOutcome();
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

// Puts back the version the update replaced, as the add-on's page does, once the game is closed.
void InstallScreenResultController::OnUndoButtonClick() {
  const int change = UpdateMade();
  if (change == 0) return;
  Need(soundsManager).PlayClick();
  const auto& state = Addon();
  const std::string done = PhraseText("back_done", {PhraseText("mod_name_" + std::to_string(modId + 1)), state.backVersion});
  Platform::Ref<InstallScreenResultController> self(this);
  UniversalMessage::GameClosedFirst::Then(*this, Need(windowsManager), [self, change, done] {
    auto* plugin = MinecraftPlugin::Instance();
    if (!self || !plugin) return;
    plugin->Undo(std::to_string(change), false, [self, done](const GameFolderAnswer& answer) {
      if (!self) return;
      if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
        Platform::Log::Warning("update not undone: " + answer.refusal.message);
        Need(self->windowsManager).ShowUniversalTextWithDetails(PhraseText("undo_failed", {RefusalText(answer.refusal)}),
                                                                answer.refusal.message);
      } else {
        Need(self->windowsManager).ShowUniversalText(done);
      }
      if (self->installedAddons) self->installedAddons->Refresh();
    });
  });
}

void InstallScreenResultController::OnWorldButtonClick() {
  Need(soundsManager).PlayClick();
  WorldChoice::TurnOnInWorld::Start(*this, Need(windowsManager), modId, Need(installedAddons.Get()));
}

}  // namespace LoomwingMods::UI::InstallScreen
