#pragma once
// The only object that knows every screen: each operation names a screen and decides how it
// is shown (over the current one or in its place, with or without a history entry), whether
// the banner shows, and for two closings, that an interstitial is offered first.
#include <filesystem>
#include <vector>

#include "core/interfaces/IAdsManager.h"
#include "core/interfaces/IUIPageController.h"
#include "core/interfaces/IWindowsManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/AddonFileScreen/AddonFileScreenController.h"
#include "ui/screens/ConsentScreen/ConsentScreenController.h"
#include "ui/screens/InstallScreen/InstallScreenController.h"
#include "ui/screens/InstallScreen/InstallScreenResultController.h"
#include "ui/screens/ModSelection/AppDescriptionScreenController.h"
#include "ui/screens/SavingScreen/SavingScreenController.h"
#include "ui/screens/UniversalMessage/UniversalMessageController.h"
#include "ui/screens/WatchAdScreen/WatchAdScreenController.h"
#include "ui/screens/WorldChoice/WorldChoiceController.h"
#include "ui/windows/ScreenSlot.h"

namespace LoomwingMods {

class WindowsManager : public Platform::Component, public Locator::Interfaces::IWindowsManager {
 public:
  // Scene settings: the screens.
  ScreenSlot<UI::BaseScreenController> mainScreenController{"mainScreenController"};
  ScreenSlot<UI::BaseScreenController> privacyPolicyScreenController{"privacyPolicyScreenController"};
  ScreenSlot<UI::ConsentScreen::ConsentScreenController> consentScreenController{"consentScreenController"};
  ScreenSlot<UI::BaseScreenController> modSelectionScreemController{"modSelectionScreemController"};
  std::vector<Platform::Ref<UI::ModSelectionScreen::AppDescriptionScreenController>> appDescriptionScreens;
  ScreenSlot<UI::WatchAdScreen::WatchAdScreenController> watchAdScreenController{"watchAdScreenController"};
  ScreenSlot<UI::BaseScreenController> helpScreenController{"helpScreenController"};
  ScreenSlot<UI::SavingScreen::SavingScreenController> savingScreenController{"savingScreenController"};
  ScreenSlot<UI::InstallScreen::InstallScreenController> installModScreenController{"installModScreenController"};
  ScreenSlot<UI::InstallScreen::InstallScreenResultController> installModResultScreenController{
      "installModResultScreenController"};
  ScreenSlot<UI::UniversalMessage::UniversalMessageController> universalMessageController{"universalMessageController"};
  ScreenSlot<UI::WorldChoice::WorldChoiceController> worldChoiceController{"worldChoiceController"};
  ScreenSlot<UI::AddonFileScreen::AddonFileScreenController> addonFileScreenController{"addonFileScreenController"};

  // Every screen above but the description screens, in that order.
  std::vector<const ScreenSlotBase*> Screens() const;

  // An add-on file the program was asked to open: its screen opens over the main menu as soon as
  // the start is over (loading done, consent given).
  void OpenAddonFileAfterStart(std::filesystem::path file);
  // The add-on file's screen, over the current one.
  void ShowAddonFileScreen(const std::filesystem::path& file);
  // An add-on file handed to the running app (a later start's "Open with"): its screen over the
  // current one, or, while the start is not over yet, as soon as it is.
  void OpenAddonFile(std::filesystem::path file);

  void ShowInstallModResultScreen() override;
  void HideInstallModResultScreen() override;
  void ShowInstallModScreen(int id) override;
  void HideInstallModScreen() override;
  void ShowModSelectionScreen() override;
  void HideModSelectionScreen() override;
  void ShowUniversalMessage(const std::string& localizedKey) override;
  void HideUniversalMessage() override;
  void ShowAppDescriptionScreen(int id) override;
  void HideAppDescriptionScreen() override;
  void ShowConsentPage(Action callback) override;
  void HideConsentPage() override;
  void ShowConsentSettings() override;
  void ShowUniversalTextWithDetails(const std::string& text, const std::string& details) override;
  void ShowPolicyScreen(Action callback) override;
  void HidePolicyScreen(bool withCallback) override;
  void ShowStartMenu() override;
  void HideStartMenu() override;
  void ShowHelpScreen() override;
  void HideHelpScreen(bool withAds) override;
  void ShowSavingPopup() override;
  void HideSavingPopup() override;
  void ShowWatchAdPopup(int modId, Action shownCallback) override;
  void HideWatchAdPopup() override;
  void HidePrevious() override;
  void ShowUniversalText(const std::string& text) override;
  void ShowUniversalQuestion(const std::string& text, const std::string& yesPhrase, Action onYes,
                             Action onNo = nullptr) override;
  void ShowDestructiveQuestion(const std::string& text, const std::string& yesPhrase, Action onYes,
                               Action onNo = nullptr) override;
  void ShowWorldChoice(const std::vector<std::string>& worldNames, std::function<void(int)> onChosen) override;
  void HideWorldChoice() override;
  void ShowSavingProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal) override;
  void ShowInstallOutcome(const InstallOutcome& outcome) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void OnBackKey();
  // Whether a popup is up; then the back key acts on it alone.
  bool BackOnPopup();
  Locator::Interfaces::IAdsManager& Ads();
  Locator::Interfaces::IUIPageController& Pages();
  void CompleteHelpClosing(bool withLog);

  Platform::UI::ScrollView* policyScrollRect = nullptr;
  Action onPolicyScreenClose;
  Locator::Interfaces::IAdsManager* adsManager = nullptr;
  Locator::Interfaces::IUIPageController* pageController = nullptr;
  std::filesystem::path pendingAddonFile;
  bool startOver = false;
};

}  // namespace LoomwingMods
