#include "ui/screens/ModSelection/AppDescriptionScreenController.h"

#include "core/DoWithDelayUtil.h"
#include "install/MinecraftPlugin.h"
#include "localization/PhraseText.h"
#include "localization/RefusalText.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "ui/framework/AddonStateListener.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ModSelection/AddonStateText.h"
#include "ui/screens/ScreenViewCheck.h"
#include "ui/screens/UniversalMessage/GameClosedFirst.h"
#include "ui/screens/WorldChoice/TurnOnInWorld.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::UI::ModSelectionScreen {

namespace {

// Names from the game folder, shown as they are (no markup read into them).
std::string ListOf(const std::vector<std::string>& names) {
  std::string list;
  for (const auto& name : names) list += (list.empty() ? "" : ", ") + PlainForMarkup(name);
  return list;
}

MinecraftPlugin& Plugin() {
  MinecraftPlugin* plugin = MinecraftPlugin::Instance();
  if (!plugin) throw std::runtime_error("AppDescriptionScreenController: the add-on installer is gone");
  return *plugin;
}

}  // namespace

void AppDescriptionScreenController::OnCreate() {
  BaseScreenControllerWithClose::OnCreate();
  currentView = ReportWrongView(ViewAs<AppDescriptionScreenView>(), *this);
}

void AppDescriptionScreenController::SubscribeListeners() {
  if (!currentView) return;
  listeners.Add(OnClickOf(currentView->InstallButton(), [this] { OnInstallButtonClick(); }));
  listeners.Add(OnClickOf(currentView->RemoveButton(), [this] { OnRemoveButtonClick(); }));
  listeners.Add(OnClickOf(currentView->WorldButton(), [this] { OnWorldButtonClick(); }));
  listeners.Add(OnClickOf(currentView->BackButton(), [this] { OnBackButtonClick(); }));
  listeners.Add(OnAddonStateOf(
      installedAddons.Get(), [this] { return currentView ? currentView->ModId() : -1; }, [this] { ShowState(); }));
  ShowState();
}

void AppDescriptionScreenController::UnSubscribeListeners() { listeners.Reset(); }

void AppDescriptionScreenController::ShowState() {
  if (!currentView || !installedAddons) return;
  const auto& state = installedAddons->State(currentView->ModId());
  if (auto* text = currentView->StateText()) ShowAddonState(*text, state);
  if (auto* caption = currentView->InstallCaption(); caption && caption->phraseName != InstallButtonPhrase(state)) {
    caption->phraseName = InstallButtonPhrase(state);
    caption->Refresh();
  }
  if (auto* install = currentView->InstallButton()) install->Object().SetActive(CanInstall(state));
  const bool held = IsInGameFolder(state);
  if (auto* remove = currentView->RemoveButton()) remove->Object().SetActive(held);
  if (auto* world = currentView->WorldButton()) world->Object().SetActive(held);
  const bool back = held && state.backChange != 0;
  if (auto* button = currentView->BackButton()) button->Object().SetActive(back);
  currentView->LeaveRoomForBack(back);
  if (auto* caption = currentView->BackCaption()) {
    caption->SetArg(state.backVersion, 0);
    caption->Refresh();
  }
}

std::string AppDescriptionScreenController::ModName() const {
  return PhraseText("mod_name_" + std::to_string(Need(currentView).ModId() + 1));
}

void AppDescriptionScreenController::OnInstallButtonClick() {
  Need(soundsManager).PlayClick();
  Platform::Ref<AppDescriptionScreenController> self(this);
  Need(windowsManager).ShowWatchAdPopup(Need(currentView).ModId(), [self] {
    if (self) self->OnWatchAdPopupShown();
  });
}

// The id is read again: it is the screen's, whatever it was when the popup opened.
void AppDescriptionScreenController::OnWatchAdPopupShown() {
  Need(windowsManager).ShowInstallModScreen(Need(currentView).ModId());
}

void AppDescriptionScreenController::OnRemoveButtonClick() {
  Need(soundsManager).PlayClick();
  const auto uuids = Need(installedAddons.Get()).State(Need(currentView).ModId()).packUuids;
  Platform::Ref<AppDescriptionScreenController> self(this);
  Need(windowsManager).ShowDestructiveQuestion(PhraseText(kRemoveQuestion, {ModName()}), kRemoveYes, [self, uuids] {
    if (self) self->Remove(uuids, false);
  });
}

// Once a question is answered, right before the change: the game must not be running on it.
void AppDescriptionScreenController::Remove(std::vector<std::string> uuids, bool confirmed) {
  Platform::Ref<AppDescriptionScreenController> self(this);
  UniversalMessage::GameClosedFirst::Then(*this, Need(windowsManager), [self, uuids, confirmed] {
    if (!self) return;
    Plugin().RemovePacks(uuids, confirmed, confirmed, [self, uuids, confirmed](const GameFolderAnswer& answer) {
      if (self) self->OnRemoved(uuids, answer, confirmed);
    });
  });
}

void AppDescriptionScreenController::OnRemoved(const std::vector<std::string>& uuids, const GameFolderAnswer& answer,
                                               bool confirmed) {
  if (answer.outcome == GameFolderAnswer::Outcome::Refused && answer.Needed() && !confirmed) {
    AskToRemoveWhatIsNeeded(uuids, answer);
    return;
  }
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    Platform::Log::Warning("add-on not removed: " + answer.refusal.message);
    const std::string said = PhraseText(kRemoveFailed, {ModName(), RefusalText(answer.refusal)});
    Need(windowsManager).ShowUniversalTextWithDetails(said, answer.refusal.message);
  } else if (answer.change != 0) {
    // What was removed is kept in the game folder's history: the message offers it back.
    Platform::Ref<AppDescriptionScreenController> self(this);
    const std::string undone = PhraseText(kUndoDone, {ModName()});
    Need(windowsManager).ShowUniversalQuestion(PhraseText(kRemoveDone, {ModName()}) + "\n" + PhraseText(kRemoveUndoHint),
                                               kUndoButton, [self, change = answer.change, undone] {
                                                 if (self) self->Undo(change, undone);
                                               });
  } else {
    Need(windowsManager).ShowUniversalText(PhraseText(kRemoveDone, {ModName()}));
  }
  Need(installedAddons.Get()).Refresh();
}

void AppDescriptionScreenController::OnBackButtonClick() {
  Need(soundsManager).PlayClick();
  const auto& state = Need(installedAddons.Get()).State(Need(currentView).ModId());
  if (state.backChange == 0) return;
  Platform::Ref<AppDescriptionScreenController> self(this);
  const std::string done = PhraseText(kBackDone, {ModName(), state.backVersion});
  Need(windowsManager).ShowUniversalQuestion(PhraseText(kBackQuestion, {ModName(), state.backVersion}), kBackYes,
                                             [self, change = state.backChange, done] {
                                               if (self) self->Undo(change, done);
                                             });
}

// Right before the change, as for a removal: the game must not be running on it.
void AppDescriptionScreenController::Undo(int id, std::string done) {
  Platform::Ref<AppDescriptionScreenController> self(this);
  UniversalMessage::GameClosedFirst::Then(*this, Need(windowsManager), [self, id, done] {
    if (!self) return;
    Plugin().Undo(std::to_string(id), false, [self, done](const GameFolderAnswer& answer) {
      if (!self) return;
      if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
        Platform::Log::Warning("change not undone: " + answer.refusal.message);
        Need(self->windowsManager).ShowUniversalTextWithDetails(PhraseText(kUndoFailed, {RefusalText(answer.refusal)}),
                                                                answer.refusal.message);
      } else {
        Need(self->windowsManager).ShowUniversalText(done);
      }
      Need(self->installedAddons.Get()).Refresh();
    });
  });
}

// Names the worlds that have it on and the packs that need it, as the installer found them; the
// counts choose the words ("the world" for one, "these 3 worlds" for three).
void AppDescriptionScreenController::AskToRemoveWhatIsNeeded(const std::vector<std::string>& uuids,
                                                             const GameFolderAnswer& refusal) {
  std::vector<std::string> worlds;
  for (const auto& world : refusal.onIn) worlds.push_back(world.name);
  std::vector<std::string> packs;
  for (const auto& pack : refusal.neededBy) packs.push_back(pack.name);
  std::string question;
  if (!worlds.empty()) {
    question =
        PhraseCountText(kRemoveFromWorlds, worlds.size(), {std::to_string(worlds.size()), ListOf(worlds), ModName()});
  }
  if (!packs.empty()) {
    question += (question.empty() ? "" : "\n") +
                PhraseCountText(kRemoveNeededBy, packs.size(), {std::to_string(packs.size()), ListOf(packs)});
  }
  Platform::Ref<AppDescriptionScreenController> self(this);
  Need(windowsManager).ShowDestructiveQuestion(question, kRemoveFromWorldsYes, [self, uuids] {
    if (self) self->Remove(uuids, true);
  });
}

void AppDescriptionScreenController::OnWorldButtonClick() {
  Need(soundsManager).PlayClick();
  WorldChoice::TurnOnInWorld::Start(*this, Need(windowsManager), Need(currentView).ModId(),
                                    Need(installedAddons.Get()));
}

// Always back to the catalogue, not through the page history; the navigation starts on a
// coming frame, never inside the ads manager's call.
void AppDescriptionScreenController::OnCloseEvent() {
  Need(soundsManager).PlayClick();
  Platform::Ref<AppDescriptionScreenController> self(this);
  Need(adsManager).ShowAdmobInterstitial([self] {
    Platform::MainThreadDispatcher::Post([self] {
      DoWithDelayUtil::DoWithDelay(kCloseDelay, [self] {
        if (self) self->ReturnToCatalogue();
      });
    });
  });
}

void AppDescriptionScreenController::ReturnToCatalogue() { Need(windowsManager).ShowModSelectionScreen(); }

}  // namespace LoomwingMods::UI::ModSelectionScreen
