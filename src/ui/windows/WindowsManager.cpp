#include "ui/windows/WindowsManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "install/MinecraftPlugin.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/ui/Input.h"
#include "ui/framework/BaseScreenControllerWithHeader.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/UIPageController.h"

namespace LoomwingMods {

std::vector<const ScreenSlotBase*> WindowsManager::Screens() const {
  return {&mainScreenController,        &privacyPolicyScreenController,    &consentScreenController,
          &modSelectionScreemController, &watchAdScreenController,          &helpScreenController,
          &savingScreenController,       &installModScreenController,       &installModResultScreenController,
          &universalMessageController,   &worldChoiceController,            &addonFileScreenController};
}

void WindowsManager::OnCreate() {
  if (privacyPolicyScreenController) {
    policyScrollRect = privacyPolicyScreenController->Object().GetComponentInChildren<Platform::UI::ScrollView>();
  }
}

void WindowsManager::OnStart() {
  adsManager = ResolveService<Locator::Interfaces::IAdsManager>();
  pageController = ResolveService<Locator::Interfaces::IUIPageController>();
  Pages().Show(mainScreenController->GetPage());
}

Locator::Interfaces::IAdsManager& WindowsManager::Ads() { return Need(adsManager); }
Locator::Interfaces::IUIPageController& WindowsManager::Pages() { return Need(pageController); }

void WindowsManager::ShowInstallModResultScreen() {
  installModResultScreenController->ShowScreen(false);
}

void WindowsManager::HideInstallModResultScreen() {
  installModResultScreenController->HideScreen(nullptr);
}

// The banner of a screen shown in place follows its view (UIPage::FollowBanner).
void WindowsManager::ShowInstallModScreen(int id) {
  auto& install = *installModScreenController;
  install.Init(id);
  installModResultScreenController->ForAddon(id);
  install.ShowScreen(false);
}

void WindowsManager::HideInstallModScreen() {
  installModScreenController->HideScreen(nullptr);
}

void WindowsManager::ShowModSelectionScreen() {
  modSelectionScreemController->ShowScreen(false);
}

void WindowsManager::HideModSelectionScreen() {
  Ads().ShowBanner();
  Platform::Log::Info("SHOW BANNER");
  modSelectionScreemController->HideScreen(nullptr);
}

void WindowsManager::ShowUniversalMessage(const std::string& localizedKey) {
  auto text = Platform::Localization::Localization::Instance().Translate(localizedKey);
  if (!text) throw std::runtime_error("WindowsManager: no phrase named " + localizedKey + " to show");
  ShowUniversalText(*text);
}

void WindowsManager::ShowUniversalText(const std::string& text) {
  auto& message = *universalMessageController;
  message.SetMessage(text);
  message.ShowScreenDirectly();
}

void WindowsManager::ShowUniversalTextWithDetails(const std::string& text, const std::string& details) {
  auto& message = *universalMessageController;
  message.SetMessageWithDetails(text, details);
  message.ShowScreenDirectly();
}

void WindowsManager::ShowUniversalQuestion(const std::string& text, const std::string& yesPhrase, Action onYes,
                                           Action onNo) {
  auto& message = *universalMessageController;
  message.SetQuestion(text, yesPhrase, std::move(onYes), std::move(onNo));
  message.ShowScreenDirectly();
}

void WindowsManager::ShowDestructiveQuestion(const std::string& text, const std::string& yesPhrase, Action onYes,
                                             Action onNo) {
  auto& message = *universalMessageController;
  message.SetQuestion(text, yesPhrase, std::move(onYes), std::move(onNo), true);
  message.ShowScreenDirectly();
}

void WindowsManager::HideUniversalMessage() {
  universalMessageController->HideScreen(nullptr);
}

void WindowsManager::ShowWorldChoice(const std::vector<std::string>& worldNames, std::function<void(int)> onChosen) {
  auto& choice = *worldChoiceController;
  choice.SetWorlds(worldNames, std::move(onChosen));
  choice.ShowScreenDirectly();
}

void WindowsManager::HideWorldChoice() { worldChoiceController->HideScreen(nullptr); }

void WindowsManager::ShowAppDescriptionScreen(int id) {
  if (id < 0) throw std::out_of_range("WindowsManager: description screen id " + std::to_string(id));
  if (static_cast<std::size_t>(id) < appDescriptionScreens.size()) {
    auto& screen = appDescriptionScreens[static_cast<std::size_t>(id)];
    if (!screen) throw std::runtime_error("WindowsManager: the scene did not set appDescriptionScreens");
    screen->ShowScreen(false);
  } else {
    Platform::Log::Error("Unknown description screen ID -> " + std::to_string(id));
  }
}

void WindowsManager::HideAppDescriptionScreen() {
  Ads().ShowBanner();
  Pages().Hide();
}

void WindowsManager::ShowConsentPage(Action callback) {
  auto& consent = *consentScreenController;
  consent.SetOnConsentClose(std::move(callback));
  consent.ShowScreen(true);
}

void WindowsManager::ShowConsentSettings() {
  auto& consent = *consentScreenController;
  consent.SetOnConsentClose(nullptr);  // the start's continuation ran with the first answer
  consent.OpenSettings();
  consent.ShowScreen(true);
}

void WindowsManager::HideConsentPage() { consentScreenController->HideScreen(nullptr); }

void WindowsManager::ShowPolicyScreen(Action callback) {
  if (policyScrollRect) policyScrollRect->SetVerticalNormalizedPosition(1.0f);
  onPolicyScreenClose = std::move(callback);
  privacyPolicyScreenController->ShowScreen(false);
}

void WindowsManager::HidePolicyScreen(bool withCallback) {
  Platform::Ref<WindowsManager> self(this);
  Ads().ShowAdmobInterstitial([self, withCallback] {
    Platform::MainThreadDispatcher::Post([self, withCallback] {
      if (!self) return;
      if (withCallback) {
        Action callback = std::move(self->onPolicyScreenClose);
        self->onPolicyScreenClose = nullptr;
        Invoke(callback);
      }
      self->privacyPolicyScreenController->GoBack();
    });
  });
}

void WindowsManager::ShowStartMenu() {
  mainScreenController->ShowScreen(false);
  startOver = true;
  if (pendingAddonFile.empty()) return;
  // On a coming frame, once the main menu is the page it is shown over.
  Platform::Ref<WindowsManager> self(this);
  Platform::MainThreadDispatcher::Post([self, file = std::exchange(pendingAddonFile, {})] {
    if (self) self->ShowAddonFileScreen(file);
  });
}

// The file's screen will ask the installer plugin what installing it does: the plugin starts
// now, off the main thread, so the answer is there when the screen is.
void WindowsManager::OpenAddonFileAfterStart(std::filesystem::path file) {
  pendingAddonFile = std::move(file);
  MinecraftPlugin::WhenReady([] {});
}

void WindowsManager::OpenAddonFile(std::filesystem::path file) {
  if (!startOver) return OpenAddonFileAfterStart(std::move(file));
  ShowAddonFileScreen(file);
}

void WindowsManager::ShowAddonFileScreen(const std::filesystem::path& file) {
  addonFileScreenController->Open(file);
}

void WindowsManager::HideStartMenu() { mainScreenController->HideScreen(nullptr); }

void WindowsManager::ShowHelpScreen() { helpScreenController->ShowScreen(false); }

void WindowsManager::CompleteHelpClosing(bool withLog) {
  Platform::Ref<UI::BaseScreenController> help = helpScreenController;
  helpScreenController->HideScreen([help, withLog] {
    if (!help) return;
    help->GoBack();
    if (withLog) Platform::Log::Info("BACK!");
  });
}

void WindowsManager::HideHelpScreen(bool withAds) {
  if (!withAds) {
    CompleteHelpClosing(false);
    return;
  }
  Platform::Ref<WindowsManager> self(this);
  Ads().ShowAdmobInterstitial([self] {
    Platform::MainThreadDispatcher::Post([self] {
      if (self) self->CompleteHelpClosing(true);
    });
  });
}

void WindowsManager::ShowSavingPopup() {
  auto& saving = *savingScreenController;
  saving.HideProgress();
  saving.ShowScreen(true);
  saving.Animate();
}

// Only while the popup shows: a report that arrives after the outcome changes nothing.
void WindowsManager::ShowSavingProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal) {
  auto& saving = *savingScreenController;
  if (saving.Object().ActiveInHierarchy()) saving.ShowProgress(bytesWritten, bytesTotal);
}

void WindowsManager::HideSavingPopup() {
  auto& saving = *savingScreenController;
  saving.StopAnimation();
  saving.HideScreen(nullptr);
  // The popup has left the page trail: the result screen replaces the install screen, and
  // going back from it returns there, as after the automatic install.
  installModResultScreenController->ShowScreen(false);
}

void WindowsManager::ShowWatchAdPopup(int modId, Action shownCallback) {
  watchAdScreenController->Show(modId, std::move(shownCallback));
}

void WindowsManager::HideWatchAdPopup() { watchAdScreenController->HideScreen(nullptr); }

void WindowsManager::HidePrevious() { Pages().Hide(); }

void WindowsManager::ShowInstallOutcome(const InstallOutcome& outcome) {
  installModResultScreenController->ShowOutcome(outcome);
}

void WindowsManager::OnFrame() {
  if (Platform::UI::Input::Of(GetScene()).BackKeyDown()) OnBackKey();
}

// The one rule of the back key. A full-screen ad takes the key before the app sees it (its
// presenter decides); a popup that is up takes it alone; otherwise the current screen steps
// back along the page trail when the scene lets it, which ends at the main menu, the trail's
// first page.
void WindowsManager::OnBackKey() {
  if (BackOnPopup()) return;
  UI::UIPage* current = UI::UIPageController::ActiveNow();
  if (!current || !current->Object().ActiveInHierarchy()) return;
  // An open language list is the screen's own small popup.
  if (auto* header = current->GetComponent<UI::BaseScreenControllerWithHeader>()) {
    if (header->CloseLanguageSelector()) return;
  }
  if (current->hideIsByEscape) current->Back();
}

bool WindowsManager::BackOnPopup() {
  auto up = [](const auto& popup) { return popup && popup->Object().ActiveInHierarchy(); };
  if (up(universalMessageController)) {
    HideUniversalMessage();
    return true;
  }
  if (up(worldChoiceController)) {
    worldChoiceController->Dismiss();
    return true;
  }
  // The install runs: its result screen comes by itself.
  if (up(savingScreenController)) return true;
  if (up(watchAdScreenController)) {
    HideWatchAdPopup();
    return true;
  }
  // The first time the consent page waits for an answer; opened again, back closes it.
  if (up(consentScreenController)) {
    consentScreenController->OnBackKey();
    return true;
  }
  return false;
}

}  // namespace LoomwingMods
