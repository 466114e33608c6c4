#include "ui/screens/InstallScreen/InstallScreenController.h"

#include "core/AppCore.h"
#include "core/ExtensionMethods.h"
#include "install/MinecraftPlugin.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::InstallScreen {

void InstallScreenController::OnCreate() {
  InstallScreenBaseController::OnCreate();
  currentView = ReportWrongView(ViewAs<InstallScreenView>(), *this);
}

void InstallScreenController::SubscribeListeners() {
  InstallScreenBaseController::SubscribeListeners();
  if (!currentView) return;
  if (auto* install = currentView->InstallModButton()) {
    installListener = install->OnClick().AddListener([this] { OnInstallAutoButtonClick(); });
  }
  if (auto* manually = currentView->InstallModManuallyButton()) {
    installManuallyListener = manually->OnClick().AddListener([this] { OnInstallManuallyButtonClick(); });
  }
}

void InstallScreenController::UnSubscribeListeners() {
  if (currentView) {
    if (auto* install = currentView->InstallModButton()) install->OnClick().RemoveListener(installListener);
    if (auto* manually = currentView->InstallModManuallyButton()) {
      manually->OnClick().RemoveListener(installManuallyListener);
    }
  }
  InstallScreenBaseController::UnSubscribeListeners();
}

void InstallScreenController::Init(int id) {
  modId = id;
  std::string phrase = kVersionsPhrasePrefix + std::to_string(id + 1);
  Need(Need(currentView).VersionsText()).SetText(VersionsTextFor(phrase));
  if (auto* name = currentView->ModNameText()) {
    name->phraseName = kNamePhrasePrefix + std::to_string(id + 1);
    name->Refresh();
  }
}

// A phrase missing from the current language falls back to its English text, which tells the
// user more than nothing; missing everywhere, the label is left empty rather than showing the
// phrase's name. Either way the screen opens, and the gap is reported once.
std::string InstallScreenController::VersionsTextFor(const std::string& phrase) {
  auto& localization = Platform::Localization::Localization::Instance();
  if (auto text = localization.Translate(phrase)) return *text;
  auto english = localization.Translate(phrase, Platform::Localization::Localization::kDefaultLanguage);
  std::string key = localization.CurrentLanguage() + "/" + phrase;
  if (reportedMissingPhrases.insert(key).second) {
    Platform::Log::Warning("InstallScreen: no phrase " + phrase + " in " + localization.CurrentLanguage() +
                           (english ? ", showing the English text" : ", showing no versions text"));
  }
  return english.value_or(std::string());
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
  // The entry of the add-on shown now, whatever happens to modId during the wait.
  auto entry = Need(Core::AppCore::Instance()).GetModDescription(modId);
  Need(windowsManager).ShowSavingPopup();
  ExtensionMethods::DoWithDelay(*this, kManualInstallDelay, [entry] {
    Need(MinecraftPlugin::Instance()).AddModFromAppManually(entry.modFileName, entry.modSaveName);
  });
}

}  // namespace LoomwingMods::UI::InstallScreen
