#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/localization/Localization.h"
#include "platform/ui/RichTextLabel.h"
#include "support/ScreenFixture.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/InstallScreen/InstallResultScreenView.h"
#include "ui/screens/InstallScreen/InstallScreenController.h"
#include "ui/screens/InstallScreen/InstallScreenResultController.h"
#include "ui/screens/InstallScreen/InstallScreenView.h"
#include "ui/screens/LoadingScreen/LoadingTextAnimator.h"
#include "ui/screens/SavingScreen/SavingScreenController.h"
#include "ui/screens/SavingScreen/SavingScreenView.h"
#include "ui/windows/WindowsManager.h"

namespace {

using LoomwingMods::UI::LoadingScreen::LoadingTextAnimator;

using namespace LoomwingMods::UI;
using namespace LoomwingMods::UI::InstallScreen;
using LoomwingMods::UI::SavingScreen::SavingScreenController;
using LoomwingMods::UI::SavingScreen::SavingScreenView;
using Platform::UI::Button;

// The end of the install journey with the real window manager: the main menu and the catalogue
// as plain screens, the install screen, the saving popup and the install result screen.
class InstallJourney : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    Platform::Localization::Localization::ResetForTests();
    Platform::Localization::Localization::Instance().SetPhrases("English", {{"addon_file_reading", "Reading"}, {"saving", "Saving"}});
    auto& windowsObject = scene->CreateObject("WindowsManager");
    windows = &windowsObject.AddComponent<LoomwingMods::WindowsManager>();
    Packages::ServiceLocator::ServiceLocatorManager::Instance().Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(
        windows);
    windows->mainScreenController = &PlainScreen("Main", false);
    windows->modSelectionScreemController = &PlainScreen("Catalogue", true);

    auto& installObject = ScreenObject("Install");
    installView = &installObject.AddComponent<InstallScreenView>();
    installView->versionsText = &AddWidget<Platform::UI::RichTextLabel>("versions", installObject, {0, 1400});
    installView->backButton = &AddWidget<Button>("back", installObject, {0, 1800});
    install = &installObject.AddComponent<InstallScreenController>();
    windows->installModScreenController = install;

    auto& savingObject = ScreenObject("Saving");
    auto& label = AddWidget<Platform::UI::RichTextLabel>("savingText", savingObject, {0, 900});
    label.Object().AddComponent<LoadingTextAnimator>().localizationKey = "saving";
    savingObject.AddComponent<SavingScreenView>();
    saving = &savingObject.AddComponent<SavingScreenController>();
    windows->savingScreenController = saving;

    auto& resultObject = ScreenObject("InstallResult");
    resultView = &resultObject.AddComponent<InstallResultScreenView>();
    resultView->backButton = &AddWidget<Button>("back", resultObject, {0, 1800});
    resultView->backToModsButton = &AddWidget<Button>("backToMods", resultObject, {100, 300});
    result = &resultObject.AddComponent<InstallScreenResultController>();
    windows->installModResultScreenController = result;

    scene->Start();
    runner.Step();
    windows->ShowInstallModScreen(0);
    runner.Step();
  }

  BaseScreenController& PlainScreen(const char* name, bool hidden) {
    auto& object = ScreenObject(name, hidden);
    object.AddComponent<BaseScreenView>();
    auto& controller = object.AddComponent<BaseScreenController>();
    if (!hidden) main = &controller;
    if (hidden) catalogue = &controller;
    return controller;
  }

  // Which of main, catalogue, install, saving, result are active.
  std::vector<bool> Active() const {
    return {main->Object().ActiveSelf(), catalogue->Object().ActiveSelf(), install->Object().ActiveSelf(),
            saving->Object().ActiveSelf(), result->Object().ActiveSelf()};
  }

  // The manual install's screen work as the plugin's report drives it.
  void ManualInstallReported() {
    windows->ShowSavingPopup();
    runner.Step();
    windows->HideSavingPopup();
    runner.Step();
  }

  LoomwingMods::WindowsManager* windows = nullptr;
  BaseScreenController* main = nullptr;
  BaseScreenController* catalogue = nullptr;
  InstallScreenView* installView = nullptr;
  InstallScreenController* install = nullptr;
  SavingScreenController* saving = nullptr;
  InstallResultScreenView* resultView = nullptr;
  InstallScreenResultController* result = nullptr;
};

TEST_F(InstallJourney, BackFromTheResultScreenShowsTheInstallScreenAfterEitherInstall) {
  for (const char* way : {"manual", "automatic", "manual"}) {
    SCOPED_TRACE(way);
    if (std::string(way) == "manual") {
      ManualInstallReported();
    } else {
      windows->ShowInstallModResultScreen();
      runner.Step();
    }
    // Either way the result screen is shown in place of the install screen.
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false, false, true}));
    Tap(*resultView->BackButton());
    runner.RunFor(0.2);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true, false, false}));
  }
  // And back from the install screen leads on to the page it was opened over.
  Tap(*installView->BackButton());
  runner.RunFor(0.2);
  EXPECT_EQ(Active(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(InstallJourney, BackToModsAfterTheManualInstallLeavesOnlyTheCatalogue) {
  ManualInstallReported();
  Tap(*resultView->BackToModsButton());
  runner.Step();
  EXPECT_EQ(Active(), (std::vector<bool>{false, true, false, false, false}));
}

// The scene here sets only the screens of this journey: an operation on another fails at once,
// naming the field, and the window manager lists each one it lacks for the scene's check.
TEST_F(InstallJourney, AScreenTheSceneLeftUnsetFailsTheOperationThatUsesItNamingIt) {
  try {
    windows->ShowHelpScreen();
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "WindowsManager: the scene did not set helpScreenController");
  }
  std::vector<std::string> unset;
  for (const auto* screen : windows->Screens()) {
    if (!screen->IsSet()) unset.emplace_back(screen->Field());
  }
  EXPECT_EQ(unset, (std::vector<std::string>{"privacyPolicyScreenController", "consentScreenController",
                                             "watchAdScreenController", "helpScreenController",
                                             "universalMessageController", "worldChoiceController",
                                             "addonFileScreenController"}));
}

}  // namespace
