#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/AppCore.h"
#include "install/MinecraftPlugin.h"
#include "platform/java/Java.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"
#include "platform/services/SystemOpener.h"
#include "support/ExpectLog.h"
#include "support/FakeWindowsManager.h"
#include "support/ScreenFixture.h"
#include "support/TempFolder.h"
#include "ui/screens/InstallScreen/InstallScreenController.h"
#include "ui/screens/InstallScreen/InstallScreenView.h"

namespace {

using namespace LoomwingMods::UI::InstallScreen;
using LoomwingMods::Core::AppCore;
using Platform::Localization::Localization;
using Platform::UI::Button;

constexpr const char* kPackageId = "com.loomwing.mods";
constexpr const char* kRecordingPlugin = "com.loomwing.mcplugin.PluginMinecraft";

// Notes, when the result screen is asked for, whether the add-on was staged or opened yet.
class InstallWindows : public Testing::FakeWindowsManager {
 public:
  std::function<void()> onShowResult;
  void ShowInstallModResultScreen() override {
    FakeWindowsManager::ShowInstallModResultScreen();
    if (onShowResult) onShowResult();
  }
};

std::vector<std::string> RecordedPluginCalls(const std::string& prefix) {
  std::vector<std::string> calls;
  std::stringstream text(Platform::Java::CallStaticString(kRecordingPlugin, "Calls"));
  for (std::string call; std::getline(text, call);) {
    if (call.rfind(prefix, 0) == 0) calls.push_back(call);
  }
  return calls;
}

// The install screen over a catalogue of two packaged add-ons, with the recording stand-in of
// the installer plugin, a packaged assets folder of the test's own and a recording opener.
class InstallScreenFixture : public Testing::ScreenFixture {
 protected:
  InstallScreenFixture() {
    Packages::ServiceLocator::ServiceLocatorManager::Instance().Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(
        windows);
    Localization::ResetForTests();
    Localization::Instance().SetPhrases("English", {{"versions_1", "Minecraft 1.19 and newer"},
                                                    {"versions_2", "Minecraft 1.20 and newer"},
                                                    {"versions_5", "Minecraft 1.21 and newer"}});
    Localization::Instance().SetPhrases("Russian", {{"versions_1", "Minecraft 1.19 и новее"}});
    Localization::Instance().SetCurrentLanguage("English");
    std::filesystem::create_directories(assets / "addons");
    assets.Write("addons/wolves.mcpack", "wolves pack");
    assets.Write("addons/dragons.mcaddon", "dragons addon");
    Platform::SystemOpener::Set(opener);
    MinecraftPlugin::ResetForTests();
    MinecraftPlugin::Configure(Config());
    Platform::Java::CallStaticVoid(kRecordingPlugin, "Forget");

    auto& core = scene->CreateObject("AppCore").AddComponent<AppCore>();
    core.modDescriptions = {{"Loyal Wolves", "wolves.mcpack"}, {"Dragon Flight", "dragons.mcaddon"}};

    auto& object = ScreenObject("Install");
    view = &object.AddComponent<InstallScreenView>();
    view->versionsText = &AddWidget<Platform::UI::RichTextLabel>("versions", object, {0, 1400}, {1000, 200});
    view->installModButton = &AddWidget<Button>("install", object, {100, 1000});
    view->installModManuallyButton = &AddWidget<Button>("manually", object, {100, 700});
    view->rateUsButton = &AddWidget<Button>("rateUs", object, {100, 400});
    view->backButton = &AddWidget<Button>("back", object, {0, 1800});
    install = &object.AddComponent<InstallScreenController>();
    scene->Start();
    runner.Step();
  }
  ~InstallScreenFixture() {
    scene.reset();
    Platform::SystemOpener::Set(std::make_shared<Platform::DesktopOpener>());
    MinecraftPlugin::ResetForTests();
  }

  InstallerConfig Config() const {
    InstallerConfig config;
    config.packageId = kPackageId;
    std::stringstream classPath(LW_INSTALL_CLASS_PATH);
    for (std::string entry; std::getline(classPath, entry, ':');) config.classPath.push_back(entry);
    config.dataFolder = data.Path();
    config.packagedAssetsFolder = assets.Path();
    config.settings["game.dir"] = game.Path().string();
    return config;
  }

  // Opens the screen as the window manager does: Init, then shown in place.
  void Open(int id) {
    install->Init(id);
    install->ShowScreen(false);
    runner.Step();
  }

  std::filesystem::path Staged(const std::string& name) const { return data.Path() / "addons" / name; }
  std::string VersionsText() const { return view->VersionsText()->Text(); }

  Testing::TempFolder assets, game;
  std::shared_ptr<InstallWindows> windows = std::make_shared<InstallWindows>();
  std::shared_ptr<Platform::RecordingOpener> opener = std::make_shared<Platform::RecordingOpener>();
  InstallScreenView* view = nullptr;
  InstallScreenController* install = nullptr;
};

class InstallScreenVersions : public InstallScreenFixture, public ::testing::Test {};

TEST_F(InstallScreenVersions, ShowTheTranslationOfVersionsFollowedByTheAddonNumber) {
  const struct {
    int id;
    const char* text;
  } cases[] = {{0, "Minecraft 1.19 and newer"}, {4, "Minecraft 1.21 and newer"}, {1, "Minecraft 1.20 and newer"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    install->Init(c.id);
    EXPECT_EQ(install->ModId(), c.id);
    EXPECT_EQ(VersionsText(), c.text);
  }
}

TEST_F(InstallScreenVersions, AMissingPhraseFallsBackToEnglishThenToNoTextAndIsReportedOnce) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "InstallScreen: no phrase versions_"};
  Platform::LogCapture log;
  Localization::Instance().SetCurrentLanguage("Russian");
  install->Init(0);
  EXPECT_EQ(VersionsText(), "Minecraft 1.19 и новее");
  install->Init(1);  // not translated into Russian
  EXPECT_EQ(VersionsText(), "Minecraft 1.20 and newer");
  install->Init(1);
  install->Init(6);  // in no language
  EXPECT_EQ(VersionsText(), "");
  EXPECT_EQ(install->ModId(), 6);
  EXPECT_EQ(log.TextsStartingWith("InstallScreen: no phrase"),
            (std::vector<std::string>{"InstallScreen: no phrase versions_2 in Russian, showing the English text",
                                      "InstallScreen: no phrase versions_7 in Russian, showing no versions text"}));
}

class InstallScreenInstalls : public InstallScreenFixture, public ::testing::Test {};

TEST_F(InstallScreenInstalls, TheAutomaticInstallShowsTheResultScreenBeforeStagingAndOpening) {
  bool stagedAtResult = true;
  std::size_t openedAtResult = 99;
  windows->onShowResult = [&] {
    stagedAtResult = std::filesystem::exists(Staged("dragons.mcaddon"));
    openedAtResult = opener->Files().size();
  };
  Open(1);
  Tap(*view->InstallModButton());

  EXPECT_EQ(windows->calls, (std::vector<std::string>{"ShowInstallOutcome(success)", "ShowInstallModResultScreen"}));
  EXPECT_FALSE(stagedAtResult);
  EXPECT_EQ(openedAtResult, 0u);
  EXPECT_EQ(data.Read("addons/dragons.mcaddon"), "dragons addon");
  EXPECT_EQ(opener->Files(), (std::vector<std::string>{(data.Path() / "addons" / "dragons.mcaddon").string()}));
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(RecordedPluginCalls("ApplyMod").empty());
}

TEST_F(InstallScreenInstalls, TheManualInstallCallsThePluginATenthOfASecondAfterTheSavingPopup) {
  Open(0);
  Tap(*view->InstallModManuallyButton());
  EXPECT_EQ(windows->calls, (std::vector<std::string>{"ShowSavingPopup"}));
  EXPECT_EQ(Clicks(), 1);
  EXPECT_FALSE(std::filesystem::exists(Staged("wolves.mcpack")));

  install->Init(1);  // the entry was taken at the tap: a later opening does not change it
  runner.RunFor(0.07);
  EXPECT_TRUE(RecordedPluginCalls("ApplyMod").empty());
  runner.RunFor(0.05);
  std::string path = (data.Path() / "addons" / "wolves.mcpack").string();
  EXPECT_EQ(RecordedPluginCalls("ApplyMod"),
            (std::vector<std::string>{"ApplyMod|" + path + "|Loyal Wolves|" + std::string(kPackageId) + ".provider"}));
  EXPECT_TRUE(std::filesystem::exists(Staged("wolves.mcpack")));
  EXPECT_TRUE(opener->Files().empty());
}

TEST_F(InstallScreenInstalls, ASecondTapStagesAgain) {
  Open(0);
  Tap(*view->InstallModButton());
  Tap(*view->InstallModButton());  // the fake window manager leaves the screen up
  EXPECT_EQ(opener->Files().size(), 2u);
  EXPECT_EQ(Clicks(), 2);
}

}  // namespace
