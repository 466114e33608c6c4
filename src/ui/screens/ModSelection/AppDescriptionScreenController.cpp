#include "ui/screens/ModSelection/AppDescriptionScreenController.h"

#include <algorithm>

#include "core/DoWithDelayUtil.h"
#include "install/MinecraftPlugin.h"
#include "localization/PhraseText.h"
#include "localization/RefusalText.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/screens/ModSelection/AddonStateText.h"
#include "ui/screens/ScreenViewCheck.h"
#include "ui/screens/WorldChoice/TurnOnInWorld.h"

namespace LoomwingMods::UI::ModSelectionScreen {

namespace {

bool HasAnyOf(const GameWorldEntry& world, const std::vector<std::string>& uuids) {
  return std::any_of(world.packs.begin(), world.packs.end(), [&](const std::string& uuid) {
    return std::find(uuids.begin(), uuids.end(), uuid) != uuids.end();
  });
}

std::string ListOf(const std::vector<std::string>& names) {
  std::string list;
  for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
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
  if (auto* install = currentView->InstallButton()) {
    installListener = install->OnClick().AddListener([this] { OnInstallButtonClick(); });
  }
  if (auto* remove = currentView->RemoveButton()) {
    removeListener = remove->OnClick().AddListener([this] { OnRemoveButtonClick(); });
  }
  if (auto* world = currentView->WorldButton()) {
    worldListener = world->OnClick().AddListener([this] { OnWorldButtonClick(); });
  }
  addons = &Core::InstalledAddons::Instance();
  stateListener = addons->OnStateChanged.AddListener([this](int id) {
    if (currentView && id == currentView->ModId()) ShowState();
  });
  ShowState();
}

void AppDescriptionScreenController::UnSubscribeListeners() {
  if (!currentView) return;
  if (auto* install = currentView->InstallButton()) install->OnClick().RemoveListener(installListener);
  if (auto* remove = currentView->RemoveButton()) remove->OnClick().RemoveListener(removeListener);
  if (auto* world = currentView->WorldButton()) world->OnClick().RemoveListener(worldListener);
  if (addons) addons->OnStateChanged.RemoveListener(stateListener);
}

void AppDescriptionScreenController::ShowState() {
  if (!currentView || !addons) return;
  const auto& state = addons->State(currentView->ModId());
  if (auto* text = currentView->StateText()) ShowAddonState(*text, state);
  if (auto* caption = currentView->InstallCaption(); caption && caption->phraseName != InstallButtonPhrase(state)) {
    caption->phraseName = InstallButtonPhrase(state);
    caption->Refresh();
  }
  if (auto* install = currentView->InstallButton()) install->Object().SetActive(CanInstall(state));
  const bool held = IsInGameFolder(state);
  if (auto* remove = currentView->RemoveButton()) remove->Object().SetActive(held);
  if (auto* world = currentView->WorldButton()) world->Object().SetActive(held);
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

// The worlds are read first, so the question can name those that have the add-on on.
void AppDescriptionScreenController::OnRemoveButtonClick() {
  Need(soundsManager).PlayClick();
  Platform::Ref<AppDescriptionScreenController> self(this);
  Plugin().ListWorlds([self](const GameFolderAnswer& worlds) {
    if (self) self->AskToRemove(worlds);
  });
}

// First whether to remove it at all; then, when worlds have it on, whether to take it out of them.
void AppDescriptionScreenController::AskToRemove(const GameFolderAnswer& worlds) {
  const auto uuids = Need(addons.Get()).State(Need(currentView).ModId()).packUuids;
  std::vector<std::string> names;
  for (const auto& world : worlds.worlds) {
    if (HasAnyOf(world, uuids)) names.push_back(world.name);
  }
  std::string question = PhraseText(kRemoveQuestion, {ModName()});
  if (!names.empty()) {
    question += "\n" + PhraseCountText(kRemoveWorlds, names.size(), {std::to_string(names.size()), ListOf(names)});
  }
  Platform::Ref<AppDescriptionScreenController> self(this);
  Need(windowsManager).ShowUniversalQuestion(question, kRemoveYes, [self, uuids, names] {
    if (!self) return;
    if (names.empty()) {
      self->Remove(uuids, false);
      return;
    }
    self->AskToTakeOutOfWorlds(uuids, names);
  });
}

// The count chooses the words: "this world" for one, "these 3 worlds" for three.
void AppDescriptionScreenController::AskToTakeOutOfWorlds(const std::vector<std::string>& uuids,
                                                          const std::vector<std::string>& worlds) {
  Platform::Ref<AppDescriptionScreenController> self(this);
  Need(windowsManager).ShowUniversalQuestion(
      PhraseCountText(kRemoveFromWorlds, worlds.size(), {std::to_string(worlds.size()), ListOf(worlds), ModName()}),
      kRemoveFromWorldsYes,
      [self, uuids] {
        if (self) self->Remove(uuids, true);
      },
      [self, uuids] {
        if (self) self->Remove(uuids, false);
      });
}

void AppDescriptionScreenController::Remove(std::vector<std::string> uuids, bool fromWorlds) {
  Platform::Ref<AppDescriptionScreenController> self(this);
  Plugin().RemovePacks(std::move(uuids), fromWorlds, [self](const GameFolderAnswer& answer) {
    if (self) self->OnRemoved(answer);
  });
}

void AppDescriptionScreenController::OnRemoved(const GameFolderAnswer& answer) {
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    Platform::Log::Warning("add-on not removed: " + answer.refusal.message);
    const std::string said = PhraseText(kRemoveFailed, {ModName(), RefusalText(answer.refusal)});
    Need(windowsManager).ShowUniversalTextWithDetails(said, answer.refusal.message);
  } else {
    Need(windowsManager).ShowUniversalText(PhraseText(kRemoveDone, {ModName()}));
  }
  Need(addons.Get()).Refresh();
}

void AppDescriptionScreenController::OnWorldButtonClick() {
  Need(soundsManager).PlayClick();
  WorldChoice::TurnOnInWorld::Start(*this, Need(windowsManager), Need(currentView).ModId());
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
