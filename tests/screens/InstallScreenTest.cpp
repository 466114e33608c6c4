#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/AppCore.h"
#include "core/InstalledAddons.h"
#include "install/MinecraftPlugin.h"
#include "platform/java/Java.h"
#include "platform/localization/Localization.h"
#include "platform/services/SystemOpener.h"
#include "support/FakeWindowsManager.h"
#include "support/ScreenFixture.h"
#include "support/TempFolder.h"
#include "ui/screens/InstallScreen/InstallScreenController.h"
#include "ui/screens/InstallScreen/InstallScreenView.h"

using namespace LoomwingMods::Install;

namespace {

using namespace LoomwingMods::UI::InstallScreen;
using LoomwingMods::Core::AddonState;
using LoomwingMods::Core::AppCore;
using LoomwingMods::Core::InstalledAddons;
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
    Localization::Instance().SetPhrases("English", {{"addon_file_reading", "Reading the add-on…"}});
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
    addons = &scene->CreateObject("InstalledAddons").AddComponent<InstalledAddons>();
    addons->core = &core;
    core.installedAddons = addons;

    auto& object = ScreenObject("Install");
    view = &object.AddComponent<InstallScreenView>();
    view->versionsText = &AddWidget<Platform::UI::RichTextLabel>("versions", object, {0, 1400}, {1000, 200});
    view->installModButton = &AddWidget<Button>("install", object, {100, 1000});
    view->installModManuallyButton = &AddWidget<Button>("manually", object, {100, 700});
    view->rateUsButton = &AddWidget<Button>("rateUs", object, {100, 400});
    view->backButton = &AddWidget<Button>("back", object, {0, 1800});
    install = &object.AddComponent<InstallScreenController>();
    install->installedAddons = addons;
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
  InstalledAddons* addons = nullptr;
};

// The facts a plan of importing the packaged file would give, as the installed-add-ons record
// holds them once the plugin has answered.
struct PlanPiece {
  const char* kind;
  const char* version;
  const char* minEngineVersion;
};
AddonState Answered(const std::vector<PlanPiece>& pieces) {
  ImportPlan plan;
  plan.outcome = ImportPlan::Outcome::Install;
  for (const auto& piece : pieces) {
    ImportPlanPiece planned;
    planned.kind = piece.kind;
    planned.version = piece.version;
    planned.minEngineVersion = piece.minEngineVersion;
    planned.action = "add";
    plan.pieces.push_back(planned);
  }
  return AddonState::FromPlan(plan);
}

class InstallScreenFacts : public InstallScreenFixture, public ::testing::Test {
 protected:
  InstallScreenFacts() {
    Localization::Instance().SetPhrases("English", {{"addon_file_reading", "Reading the add-on…"},
                                                    {"addon_facts_unreadable", "Could not be read."},
                                                    {"addon_facts_min_game", "Works with Minecraft {0} and newer."},
                                                    {"addon_facts_version", "Add-on version: {0}"},
                                                    {"addon_facts_inside", "Inside: {0}"},
                                                    {"addon_facts_version_of", "{0} ({1})"},
                                                    {"addon_facts_count", "{0} × {1}"},
                                                    {"addon_facts_list", "{0}, {1}"},
                                                    {"addon_facts_list_last", "{0} and {1}"},
                                                    {"addon_facts_piece_behavior_pack", "behavior pack"},
                                                    {"addon_facts_piece_resource_pack", "resource pack"},
                                                    {"addon_facts_piece_skin_pack", "skin pack"},
                                                    {"addon_facts_piece_world_template", "world template"},
                                                    {"addon_facts_piece_world", "world"}});
    Localization::Instance().SetPhrases("Russian", {{"addon_facts_version", "Версия аддона: {0}"},
                                                    {"addon_facts_inside", "Внутри: {0}"},
                                                    {"addon_facts_list_last", "{0} и {1}"},
                                                    {"addon_facts_piece_behavior_pack", "набор параметров поведения"},
                                                    {"addon_facts_piece_resource_pack", "набор ресурсов"}});
  }
  InstalledAddons& Addons() { return *addons; }
};

TEST_F(InstallScreenFacts, StateWhatThePacksDeclareWhateverTheirOrderAndNumber) {
  const struct {
    const char* what;
    std::vector<PlanPiece> pieces;
    const char* text;
  } cases[] = {
      {"both packs at one version; the game version the later pack needs",
       {{"resource_pack", "1.1.0", "1.21.40"}, {"behavior_pack", "1.1.0", "1.20.0"}},
       "Works with Minecraft 1.21.40 and newer.\nAdd-on version: 1.1.0\nInside: behavior pack and resource pack"},
      {"packs at two versions, no game version declared",
       {{"behavior_pack", "1.2.0", ""}, {"resource_pack", "1.1.0", ""}},
       "Add-on version: 1.2.0 (behavior pack) and 1.1.0 (resource pack)\nInside: behavior pack and resource pack"},
      {"two packs of one kind and a world, which has no version",
       {{"world", "", ""}, {"behavior_pack", "1.0.0", "1.20.0"}, {"behavior_pack", "1.0.0", "1.19.0"}},
       "Works with Minecraft 1.20 and newer.\nAdd-on version: 1.0.0\nInside: 2 × behavior pack and world"},
      {"three kinds", {{"world_template", "2.0.0", "1.21.0"}, {"skin_pack", "2.0.0", ""}, {"resource_pack", "2.0.0", "1.20.10"}},
       "Works with Minecraft 1.21 and newer.\nAdd-on version: 2.0.0\nInside: resource pack, skin pack and world template"},
  };
  Open(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Addons().SetState(1, Answered(c.pieces));
    EXPECT_EQ(VersionsText(), c.text);
  }
  Localization::Instance().SetCurrentLanguage("Russian");
  Addons().SetState(1, Answered({{"behavior_pack", "1.1.0", ""}, {"resource_pack", "1.1.0", ""}}));
  EXPECT_EQ(VersionsText(), "Версия аддона: 1.1.0\nВнутри: набор параметров поведения и набор ресурсов");
}

// The plugin answers on its own time: the screen says it is reading, fills in the answer for the
// add-on it shows when it comes, and says so when nothing can be read, never a fixed text.
TEST_F(InstallScreenFacts, AreReadingUntilThePluginAnswersThenTheAnswerForTheAddOnShown) {
  Open(1);
  EXPECT_EQ(VersionsText(), "Reading the add-on…");
  Addons().SetState(0, Answered({{"resource_pack", "3.0.0", ""}}));
  EXPECT_EQ(VersionsText(), "Reading the add-on…");
  Addons().SetState(1, Answered({{"behavior_pack", "1.1.0", ""}}));
  EXPECT_EQ(VersionsText(), "Add-on version: 1.1.0\nInside: behavior pack");

  install->Init(0);
  EXPECT_EQ(VersionsText(), "Add-on version: 3.0.0\nInside: resource pack");
  Addons().SetState(0, Answered({}));  // a plan that lists nothing: the file could not be read
  EXPECT_EQ(VersionsText(), "Could not be read.");
  EXPECT_EQ(install->ModId(), 0);
}

TEST_F(InstallScreenFacts, WithoutAnInstallerEveryAddOnNotAnsweredYetIsUnreadable) {
  Addons().SetState(0, Answered({{"resource_pack", "3.0.0", ""}}));
  Open(1);
  Addons().InstallerUnavailable();
  EXPECT_EQ(VersionsText(), "Could not be read.");
  EXPECT_TRUE(Addons().State(1).answered);
  EXPECT_EQ(Addons().State(0).facts.pieces.size(), 1u);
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
