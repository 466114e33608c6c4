#include "ui/screens/AddonFileScreen/AddonFileScreenController.h"

#include <utility>

#include "core/AppCore.h"
#include "install/InstallerUnreachable.h"
#include "install/MinecraftPlugin.h"
#include "localization/RefusalText.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Ref.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/InstallScreen/CheckWarningText.h"
#include "ui/screens/ScreenViewCheck.h"
#include "ui/screens/UniversalMessage/GameClosedFirst.h"
#include "ui/screens/WorldChoice/TurnOnInWorld.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::UI::AddonFileScreen {
namespace {

std::string Phrase(const std::string& name) {
  return Platform::Localization::Localization::Instance().Translate(name).value_or(name);
}

void SetText(Platform::UI::RichTextLabel* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetActive(Platform::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Names from the file may hold markup characters; shown as they are.
std::string Plain(const std::string& text) { return PlainForMarkup(text); }

Refusal Unavailable() {
  return Refusal::Of("installer_unavailable", "the add-on installer is not available");
}

}  // namespace

void AddonFileScreenController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<AddonFileScreenView>(), *this);
}

void AddonFileScreenController::SubscribeListeners() {
  if (!currentView) return;
  if (auto* details = currentView->DetailsButton()) details->Object().SetActive(ShownRefusal() != nullptr);
  if (auto* caption = currentView->DetailsCaption()) {
    caption->ShowPhrase(detailsShown ? "details_hide" : "details_show");
  }
  listeners.Add(OnClickOf(currentView->InstallButton(), [this] { OnInstallClick(); }));
  listeners.Add(OnClickOf(currentView->CancelButton(), [this] { OnCancelClick(); }));
  listeners.Add(OnClickOf(currentView->WorldButton(), [this] { OnWorldClick(); }));
  listeners.Add(OnClickOf(currentView->CheckDetailsButton(), [this] { OnCheckDetailsClick(); }));
  listeners.Add(OnClickOf(currentView->BackButton(), [this] { OnCancelClick(); }));
  listeners.Add(OnClickOf(currentView->DetailsButton(), [this] { OnDetailsClick(); }));
  listeners.Add(Platform::Localization::Localization::Instance().LanguageChanged().AddListener([this] { Render(); }));
  Render();
}

void AddonFileScreenController::UnSubscribeListeners() { listeners.Reset(); }

void AddonFileScreenController::Open(const std::filesystem::path& addonFile) {
  if (state == State::Installing) {
    Platform::Log::Info("AddonFile: " + addonFile.string() + " opens once the install under way has answered and its answer is closed");
    nextFile = addonFile;
    return;
  }
  file = std::filesystem::absolute(addonFile).lexically_normal();
  plan = ImportPlan::Refused(file.filename().string(), {});
  check = {};
  failure.reset();
  detailsShown = false;
  state = State::Reading;
  ++opening;
  ShowScreen(false);
  Render();
  AskForPlan();
}

void AddonFileScreenController::AskForPlan() {
  Platform::Log::Info("AddonFile: asking what importing " + file.string() + " would do");
  auto* plugin = MinecraftPlugin::Instance();
  if (!plugin) {
    Platform::Log::Error("AddonFile: no add-on installer to ask about " + file.string());
    return OnPlan(ImportPlan::Refused(file.filename().string(), Unavailable()));
  }
  Platform::Ref<AddonFileScreenController> self(this);
  const int thisOpening = opening;
  plugin->InspectMod(file.string(), file.stem().string(), [self, thisOpening](const ImportPlan& answer) {
    if (self && self->opening == thisOpening) self->OnPlan(answer);
  });
}

void AddonFileScreenController::OnPlan(const ImportPlan& answer) {
  plan = answer;
  // A plan asked for after the install tells what the game holds now; the answer stays shown.
  if (state == State::Answered) return Render();
  state = State::Planned;
  if (plan.outcome == ImportPlan::Outcome::Refused) {
    Platform::Log::Info("AddonFile: it would be refused (" + plan.refusal.code + "): " + plan.refusal.message);
  }
  Render();
  // A file that could not be read has nothing more to check.
  if (!plan.pieces.empty()) AskForCheck();
}

void AddonFileScreenController::AskForCheck() {
  auto* plugin = MinecraftPlugin::Instance();
  if (!plugin) return;
  Platform::Ref<AddonFileScreenController> self(this);
  const int thisOpening = opening;
  plugin->CheckMod(file.string(), [self, thisOpening](const AddonCheckReport& report) {
    if (!self || self->opening != thisOpening) return;
    if (report.FoundAnything()) {
      Platform::Log::Info("AddonFile: the check found " + std::to_string(report.findings.size()) + " things the game would show broken");
    }
    self->check = report;
    self->Render();
  });
}

void AddonFileScreenController::OnCheckDetailsClick() {
  if (!check.FoundAnything()) return;
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowUniversalText(InstallScreen::CheckDetailsText(check));
}

void AddonFileScreenController::OnInstallClick() {
  if (state != State::Planned || plan.outcome != ImportPlan::Outcome::Install) return;
  Need(soundsManager).PlayClick();
  Platform::Ref<AddonFileScreenController> self(this);
  const int thisOpening = opening;
  UniversalMessage::GameClosedFirst::Then(*this, Need(windowsManager), [self, thisOpening] {
    if (self && self->opening == thisOpening && self->state == State::Planned) self->Install();
  });
}

void AddonFileScreenController::Install() {
  state = State::Installing;
  Render();
  auto& saving = Need(savingPopup.Get());
  saving.ShowScreen(true);
  saving.Animate();
  auto* plugin = MinecraftPlugin::Instance();
  if (!plugin) return OnAnswer(Unavailable());
  Platform::Ref<AddonFileScreenController> self(this);
  const int thisOpening = opening;
  try {
    plugin->SetCallbacks(
        [self, thisOpening] {
          if (self && self->opening == thisOpening) self->OnAnswer(std::nullopt);
        },
        [self, thisOpening](const std::string& error) {
          if (self && self->opening == thisOpening) self->OnAnswer(Refusal::FromReport(error));
        });
  } catch (const std::exception& error) {
    // The plugin could not be reached at all: say so here rather than leave the popup up.
    Platform::Log::Error(std::string("AddonFile: the add-on installer cannot be reached: ") + error.what());
    return OnAnswer(InstallerUnreachable("installer_unavailable", error.what()));
  }
  plugin->ApplyFile(file.string(), file.stem().string());
}

void AddonFileScreenController::OnAnswer(std::optional<Refusal> error) {
  // The catalogue's installs report to the core again.
  if (auto* core = Core::AppCore::Instance()) core->RegisterWithPlugin();
  if (auto* saving = savingPopup.Get()) {
    saving->StopAnimation();
    saving->HideScreen(nullptr);
  }
  failure = std::move(error);
  state = State::Answered;
  if (failure) {
    Platform::Log::Info("AddonFile: not installed: " + failure->message);
  } else {
    Platform::Log::Info("AddonFile: installed " + file.filename().string());
  }
  Render();
  if (!failure) AskForPlan();
}

void AddonFileScreenController::OnWorldClick() {
  const auto packs = PacksInTheGame();
  if (packs.empty()) return;
  Need(soundsManager).PlayClick();
  WorldChoice::TurnOnInWorld::Start(*this, Need(windowsManager), file.filename().string(), packs);
}

std::vector<std::string> AddonFileScreenController::PacksInTheGame() const {
  const bool inTheGame = (state == State::Answered && !failure) ||
                         (state == State::Planned && plan.outcome == ImportPlan::Outcome::AlreadyInstalled);
  std::vector<std::string> packs;
  if (!inTheGame) return packs;
  for (const auto& piece : plan.pieces) {
    if ((piece.kind == "behavior_pack" || piece.kind == "resource_pack") && !piece.uuid.empty()) {
      packs.push_back(piece.uuid);
    }
  }
  return packs;
}

void AddonFileScreenController::OnDetailsClick() {
  Need(soundsManager).PlayClick();
  detailsShown = !detailsShown;
  Render();
}

const Refusal* AddonFileScreenController::ShownRefusal() const {
  if (state == State::Answered) return failure ? &*failure : nullptr;
  if (state == State::Planned && plan.outcome == ImportPlan::Outcome::Refused) return &plan.refusal;
  return nullptr;
}

void AddonFileScreenController::OnCancelClick() {
  if (state == State::Installing) return;  // the saving popup covers the screen meanwhile
  Need(soundsManager).PlayClick();
  ++opening;  // a plan still on its way is for a screen no longer shown
  GoBack();
  // A file handed over during the install opens once its answer has been seen and closed.
  if (!nextFile.empty()) {
    Platform::Ref<AddonFileScreenController> self(this);
    Platform::MainThreadDispatcher::Post([self, next = std::exchange(nextFile, {})] {
      if (self) self->Open(next);
    });
  }
}

// A refusal in the player's words; the plugin's own, small, once "Details" is open.
std::string AddonFileScreenController::PlanWords() const {
  switch (state) {
    case State::Reading: return Phrase("addon_file_reading");
    case State::Installing: return Phrase("saving");
    case State::Answered:
      if (!failure) return Phrase("addon_file_done");
      break;
    case State::Planned:
      if (plan.outcome == ImportPlan::Outcome::Install) return Phrase("addon_file_will_install");
      if (plan.outcome == ImportPlan::Outcome::AlreadyInstalled) return Phrase("addon_file_already_installed");
      break;
  }
  const Refusal& refusal = *ShownRefusal();
  std::string words = Phrase(failure ? "addon_file_failed" : "addon_file_refused") + "\n" + RefusalText(refusal);
  if (detailsShown) words += "\n\n<size=28>" + Plain(refusal.message) + "</size>";
  return words;
}

std::string AddonFileScreenController::PieceLines() const {
  std::string lines;
  for (const auto& piece : plan.pieces) {
    if (!lines.empty()) lines += "\n";
    lines += "<b>" + Phrase("addon_piece_" + piece.kind) + "</b>  " + Plain(piece.name);
    if (!piece.version.empty()) lines += " " + Plain(piece.version);
    lines += ": " + Phrase("addon_action_" + piece.action);
    // The version there when it is not the file's: replaced, or newer and kept.
    if (!piece.installedVersion.empty() && piece.installedVersion != piece.version) {
      lines += " (" + Plain(piece.installedVersion) + ")";
    }
  }
  return lines;
}

void AddonFileScreenController::Render() {
  if (!currentView) return;
  SetText(currentView->NameText(), Plain(file.filename().string()));
  SetText(currentView->PiecesText(), PieceLines());
  std::string words = PlanWords();
  if (const auto warning = InstallScreen::CheckWarningLine(check); !warning.empty()) words += "\n" + warning;
  SetText(currentView->PlanText(), words);
  if (auto* details = currentView->CheckDetailsButton()) details->Object().SetActive(check.FoundAnything());
  if (auto* details = currentView->DetailsButton()) details->Object().SetActive(ShownRefusal() != nullptr);
  if (auto* caption = currentView->DetailsCaption()) {
    caption->ShowPhrase(detailsShown ? "details_hide" : "details_show");
  }
  const bool offered = state != State::Answered && plan.outcome == ImportPlan::Outcome::Install;
  if (auto* install = currentView->InstallButton()) {
    install->Object().SetActive(offered);
    install->SetInteractable(state == State::Planned);
  }
  if (auto* world = currentView->WorldButton()) world->Object().SetActive(!PacksInTheGame().empty());
  // The mark tells how it stands: the file, installed, or not to be installed (never a
  // download arrow over an error).
  const bool refused = state == State::Planned && plan.outcome == ImportPlan::Outcome::Refused;
  const bool failed = refused || (state == State::Answered && failure);
  const bool done = (state == State::Answered && !failure) ||
                    (state == State::Planned && plan.outcome == ImportPlan::Outcome::AlreadyInstalled);
  SetActive(currentView->FileIcon(), !failed && !done);
  SetActive(currentView->DoneIcon(), done);
  SetActive(currentView->FailedIcon(), failed);
  if (auto* caption = currentView->CancelCaption()) {
    const std::string phrase = offered ? kCancelPhrase : kClosePhrase;
    if (caption->phraseName != phrase) {
      caption->phraseName = phrase;
      caption->Refresh();
    }
  }
}

}  // namespace LoomwingMods::UI::AddonFileScreen
