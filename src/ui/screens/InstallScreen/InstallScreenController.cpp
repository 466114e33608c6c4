#include "ui/screens/InstallScreen/InstallScreenController.h"

#include "core/AppCore.h"
#include "install/MinecraftPlugin.h"
#include "ui/framework/AddonStateListener.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/InstallScreen/AddonFactsText.h"
#include "ui/screens/InstallScreen/CheckWarningText.h"
#include "ui/screens/InstallScreen/ManualInstall.h"
#include "ui/screens/ScreenViewCheck.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::UI::InstallScreen {

void InstallScreenController::OnCreate() {
  InstallScreenBaseController::OnCreate();
  currentView = ReportWrongView(ViewAs<InstallScreenView>(), *this);
}

void InstallScreenController::SubscribeListeners() {
  InstallScreenBaseController::SubscribeListeners();
  if (!currentView) return;
  listeners.Add(OnClickOf(currentView->InstallModButton(), [this] { OnInstallAutoButtonClick(); }));
  listeners.Add(OnClickOf(currentView->InstallModManuallyButton(), [this] { OnInstallManuallyButtonClick(); }));
  listeners.Add(OnClickOf(currentView->CheckDetailsButton(), [this] { OnCheckDetailsClick(); }));
  // The plugin's answer may come while the screen is up: the facts are filled in then.
  listeners.Add(OnAddonStateOf(installedAddons.Get(), [this] { return modId; }, [this] { ShowFacts(); }));
  ShowFacts();
}

void InstallScreenController::UnSubscribeListeners() {
  listeners.Reset();
  InstallScreenBaseController::UnSubscribeListeners();
}

void InstallScreenController::Init(int id) {
  modId = id;
  check = {};
  ShowFacts();
  AskForCheck();
  if (auto* name = Need(currentView).ModNameText()) {
    name->phraseName = kNamePhrasePrefix + std::to_string(id + 1);
    name->Refresh();
  }
}

// Read from the packaged add-on through the plan of importing it, never from fixed texts.
void InstallScreenController::ShowFacts() {
  const Core::AddonState unknown;
  std::string text = AddonFactsText(installedAddons ? installedAddons->State(modId) : unknown);
  if (const auto warning = CheckWarningLine(check); !warning.empty()) text += "\n" + warning;
  Need(Need(currentView).VersionsText()).SetText(text);
  if (auto* details = Need(currentView).CheckDetailsButton()) details->Object().SetActive(check.FoundAnything());
}

// The packaged file is checked as any add-on file would be, against the player's game.
void InstallScreenController::AskForCheck() {
  auto* core = Core::AppCore::Instance();
  if (!core) return;
  const auto entry = core->GetModDescription(modId);
  const auto path = MinecraftPlugin::Configuration().packagedAssetsFolder / "addons" / entry.modFileName;
  const int thisOpening = ++opening;
  Platform::Ref<InstallScreenController> self(this);
  MinecraftPlugin::WhenReady([self, thisOpening, path] {
    auto* plugin = MinecraftPlugin::Existing();
    if (!self || !plugin || !plugin->IsConnected()) return;
    plugin->CheckMod(path.string(), [self, thisOpening](const AddonCheckReport& report) {
      if (!self || self->opening != thisOpening) return;
      self->check = report;
      self->ShowFacts();
    });
  });
}

void InstallScreenController::OnCheckDetailsClick() {
  if (!check.FoundAnything()) return;
  Need(soundsManager).PlayClick();
  Need(windowsManager).ShowUniversalText(CheckDetailsText(check));
}

void InstallScreenController::OnInstallAutoButtonClick() {
  Need(soundsManager).PlayClick();
  // The result screen first, so it is up while the file is staged and handed on; when the
  // file cannot be staged or opened, the screen says so.
  auto& windows = Need(windowsManager);
  windows.ShowInstallOutcome(InstallOutcome::Success(InstallOutcome::Way::Automatic));
  windows.ShowInstallModResultScreen();
  auto entry = Need(Core::AppCore::Instance()).GetModDescription(modId);
  Platform::Ref<InstallScreenController> self(this);
  Need(MinecraftPlugin::Instance()).AddModFromApp(entry.modFileName, [self](const Refusal& refusal) {
    if (self && self->windowsManager) {
      self->windowsManager->ShowInstallOutcome(InstallOutcome::Failure(InstallOutcome::Way::Automatic, refusal));
    }
  });
}

void InstallScreenController::OnInstallManuallyButtonClick() {
  Need(soundsManager).PlayClick();
  ManualInstall::Start(*this, Need(windowsManager), modId);
}

}  // namespace LoomwingMods::UI::InstallScreen
