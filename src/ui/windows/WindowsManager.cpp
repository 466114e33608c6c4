#include "ui/windows/WindowsManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "ui/framework/ServiceAccess.h"

namespace LoomwingMods {
namespace {

template <class T>
T& Screen(const Platform::Ref<T>& screen, const char* field) {
  if (!screen) throw std::runtime_error(std::string("WindowsManager: the scene did not set ") + field);
  return *screen.Get();
}

}  // namespace

void WindowsManager::OnCreate() {
  if (privacyPolicyScreenController) {
    policyScrollRect = privacyPolicyScreenController->Object().GetComponentInChildren<Platform::UI::ScrollView>();
  }
}

void WindowsManager::OnStart() {
  adsManager = ResolveService<Locator::Interfaces::IAdsManager>();
  pageController = ResolveService<Locator::Interfaces::IUIPageController>();
  Pages().Show(Screen(mainScreenController, "mainScreenController").GetPage());
}

Locator::Interfaces::IAdsManager& WindowsManager::Ads() { return Need(adsManager); }
Locator::Interfaces::IUIPageController& WindowsManager::Pages() { return Need(pageController); }

void WindowsManager::ShowInstallModResultScreen() {
  Screen(installModResultScreenController, "installModResultScreenController").ShowScreen(false);
}

void WindowsManager::HideInstallModResultScreen() {
  Screen(installModResultScreenController, "installModResultScreenController").HideScreen(nullptr);
}

void WindowsManager::ShowInstallModScreen(int id) {
  Ads().ShowBanner();
  auto& install = Screen(installModScreenController, "installModScreenController");
  install.Init(id);
  install.ShowScreen(false);
}

void WindowsManager::HideInstallModScreen() {
  Screen(installModScreenController, "installModScreenController").HideScreen(nullptr);
}

void WindowsManager::ShowModSelectionScreen() {
  Ads().HideBanner();
  Screen(modSelectionScreemController, "modSelectionScreemController").ShowScreen(false);
}

void WindowsManager::HideModSelectionScreen() {
  Ads().ShowBanner();
  Platform::Log::Info("SHOW BANNER");
  Screen(modSelectionScreemController, "modSelectionScreemController").HideScreen(nullptr);
}

void WindowsManager::ShowUniversalMessage(const std::string& localizedKey) {
  auto text = Platform::Localization::Localization::Instance().Translate(localizedKey);
  if (!text) throw std::runtime_error("WindowsManager: no phrase named " + localizedKey + " to show");
  auto& message = Screen(universalMessageController, "universalMessageController");
  message.SetMessage(*text);
  message.ShowScreenDirectly();
}

void WindowsManager::HideUniversalMessage() {
  Screen(universalMessageController, "universalMessageController").HideScreen(nullptr);
}

void WindowsManager::ShowAppDescriptionScreen(int id) {
  if (id < 0) throw std::out_of_range("WindowsManager: description screen id " + std::to_string(id));
  if (static_cast<std::size_t>(id) < appDescriptionScreens.size()) {
    Screen(appDescriptionScreens[static_cast<std::size_t>(id)], "appDescriptionScreens").ShowScreen(false);
  } else {
    Platform::Log::Error("Unknown description screen ID -> " + std::to_string(id));
  }
  Ads().HideBanner();
}

void WindowsManager::HideAppDescriptionScreen() {
  Ads().ShowBanner();
  Pages().Hide();
}

void WindowsManager::ShowConsentPage(Action callback) {
  auto& consent = Screen(consentScreenController, "consentScreenController");
  consent.SetOnConsentClose(std::move(callback));
  consent.ShowScreen(true);
}

void WindowsManager::HideConsentPage() { Screen(consentScreenController, "consentScreenController").HideScreen(nullptr); }

void WindowsManager::ShowPolicyScreen(Action callback) {
  if (policyScrollRect) policyScrollRect->SetVerticalNormalizedPosition(1.0f);
  onPolicyScreenClose = std::move(callback);
  Screen(privacyPolicyScreenController, "privacyPolicyScreenController").ShowScreen(false);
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
      Screen(self->privacyPolicyScreenController, "privacyPolicyScreenController").GoBack();
    });
  });
}

void WindowsManager::ShowStartMenu() {
  Ads().ShowBanner();
  Screen(mainScreenController, "mainScreenController").ShowScreen(false);
  if (pendingAddonFile.empty()) return;
  // On a coming frame, once the main menu is the page it is shown over.
  Platform::Ref<WindowsManager> self(this);
  Platform::MainThreadDispatcher::Post([self, file = std::exchange(pendingAddonFile, {})] {
    if (self) self->ShowAddonFileScreen(file);
  });
}

void WindowsManager::OpenAddonFileAfterStart(std::filesystem::path file) { pendingAddonFile = std::move(file); }

void WindowsManager::ShowAddonFileScreen(const std::filesystem::path& file) {
  Screen(addonFileScreenController, "addonFileScreenController").Open(file);
}

void WindowsManager::HideStartMenu() { Screen(mainScreenController, "mainScreenController").HideScreen(nullptr); }

void WindowsManager::ShowHelpScreen() { Screen(helpScreenController, "helpScreenController").ShowScreen(false); }

void WindowsManager::CompleteHelpClosing(bool withLog) {
  Platform::Ref<UI::BaseScreenController> help = helpScreenController;
  Screen(help, "helpScreenController").HideScreen([help, withLog] {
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
  auto& saving = Screen(savingScreenController, "savingScreenController");
  saving.ShowScreen(true);
  saving.Animate();
}

void WindowsManager::HideSavingPopup() {
  auto& saving = Screen(savingScreenController, "savingScreenController");
  saving.StopAnimation();
  saving.HideScreen(nullptr);
  auto& result = Screen(installModResultScreenController, "installModResultScreenController");
  result.ShowScreen(false);
  // The saving popup was laid over the install screen and is gone now: going back from the
  // result screen returns to the install screen below it, as after the automatic install,
  // not to the hidden popup.
  UI::UIPage* savingPage = saving.GetPage();
  UI::UIPage* resultPage = result.GetPage();
  if (savingPage && resultPage && resultPage->Previous() == savingPage && savingPage->Previous()) {
    resultPage->RememberPrevious(savingPage->Previous());
  }
}

void WindowsManager::ShowWatchAdPopup(int modId, Action shownCallback) {
  Screen(watchAdScreenController, "watchAdScreenController").Show(modId, std::move(shownCallback));
}

void WindowsManager::HideWatchAdPopup() { Screen(watchAdScreenController, "watchAdScreenController").HideScreen(nullptr); }

void WindowsManager::HidePrevious() { Pages().Hide(); }

}  // namespace LoomwingMods
