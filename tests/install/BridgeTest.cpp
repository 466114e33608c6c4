// The bridge against the recording plugin stand-in: one bridge, its Java calls and arguments,
// and the plugin's reports reaching the main thread.
#include <gmock/gmock.h>

#include <sstream>

#include "core/AppCore.h"
#include "core/InstalledAddons.h"
#include "install/ImportCommand.h"
#include "install/InstallFixture.h"
#include "install/SavingPopupWatcher.h"
#include "platform/java/Java.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/UserFolders.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "support/ExpectLog.h"

using namespace LoomwingMods::Install;

namespace InstallTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kFakePlugin = "com.loomwing.mcplugin.PluginMinecraft";

class BridgeTest : public InstallFixture {
 protected:
  void SetUp() override {
    InstallFixture::SetUp();
    ForgetRecordedPluginCalls();
  }

  std::size_t ObjectsNamed(const std::string& name) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      if (scene->Root(i)->Name() == name && !scene->Root(i)->IsDestroyed()) ++count;
    }
    return count;
  }

  // Returns once the report has been handed to the main thread; the next frame runs it.
  static void ReportFromPluginThread(int callbackIndex, const std::string& message) {
    Platform::Java::CallStaticVoid(kFakePlugin, "ReportFromThread", std::to_string(callbackIndex), message);
  }

  std::string ApplyModCall(const std::string& modName, const std::string& saveName) const {
    return "ApplyMod|" + Staged(modName).string() + "|" + saveName + "|com.loomwing.mods.provider";
  }
};

TEST_F(BridgeTest, InstanceMakesOneAddonInstallerThatInitsThePluginOnce) {
  MinecraftPlugin* first = MinecraftPlugin::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MinecraftPlugin::Instance(), first);
  EXPECT_EQ(ObjectsNamed("AddonInstaller"), 1u);
  EXPECT_EQ(&first->Object(), scene->FindObject("AddonInstaller"));
  EXPECT_THAT(RecordedPluginCalls(), ElementsAre("new", "Init|com.loomwing.mods"));
}

TEST_F(BridgeTest, InspectModAnswersEveryRequestOnceOnTheMainThreadEvenWhenThePluginFails) {
  struct Case {
    std::string file;
    ImportPlan::Outcome outcome;
    std::string reason;
  };
  const std::vector<Case> cases{
      {"/addons/a.mcpack", ImportPlan::Outcome::Install, ""},
      {"/addons/nonsense.mcpack", ImportPlan::Outcome::Refused,
       "could not install the add-on: the add-on installer gave an answer that is not a plan"},
      {"/addons/throws.mcpack", ImportPlan::Outcome::Refused, "could not install the add-on: the add-on installer failed ("},
  };
  for (const auto& c : cases) {
    std::vector<ImportPlan> plans;
    bool onMainThread = true;
    Bridge().InspectMod(c.file, "Save", [&](const ImportPlan& plan) {
      onMainThread = onMainThread && Platform::MainThread::IsCurrent();
      plans.push_back(plan);
    });
    ASSERT_TRUE(RunFramesUntil([&] { return !plans.empty(); })) << c.file;
    for (int frame = 0; frame < 3; ++frame) runner.Step();
    ASSERT_EQ(plans.size(), 1u) << c.file;
    EXPECT_TRUE(onMainThread) << c.file;
    EXPECT_EQ(plans[0].outcome, c.outcome) << c.file;
    EXPECT_THAT(plans[0].refusal.message, testing::StartsWith(c.reason)) << c.file;
  }
  EXPECT_THAT(RecordedPluginCalls(), testing::Contains("InspectMod|/addons/throws.mcpack|Save"));
}

TEST_F(BridgeTest, ABridgePlacedByOtherMeansIsNotTheInstance) {
  auto& placed = Create("Elsewhere").AddComponent<MinecraftPlugin>();
  MinecraftPlugin* bridge = MinecraftPlugin::Instance();
  EXPECT_NE(bridge, &placed);
  EXPECT_EQ(ObjectsNamed("AddonInstaller"), 1u);
}

TEST_F(BridgeTest, ADestroyedBridgeYieldsNoneAndNoNewOne) {
  MinecraftPlugin::Instance()->Object().DestroyImmediate();
  ForgetRecordedPluginCalls();
  EXPECT_EQ(MinecraftPlugin::Instance(), nullptr);
  EXPECT_EQ(MinecraftPlugin::Instance(), nullptr);
  EXPECT_EQ(ObjectsNamed("AddonInstaller"), 0u);
  EXPECT_THAT(RecordedPluginCalls(), IsEmpty());

  // Any bridge going away counts, not only the instance.
  MinecraftPlugin::ResetForTests();
  Create("Elsewhere").AddComponent<MinecraftPlugin>().Object().DestroyImmediate();
  EXPECT_EQ(MinecraftPlugin::Instance(), nullptr);
}

TEST_F(BridgeTest, ApplyModGetsTheStagedPathTheSaveNameAndTheAuthority) {
  const std::string name = PackagedAddons()[0].modFileName;
  Bridge().AddModFromAppManually(name, "Glowing Ores");
  Bridge().AddModFromAppManually(name, "");
  Bridge().AddModFromAppManually(name, " odd / name ");
  EXPECT_THAT(RecordedPluginCalls(),
              ElementsAre("new", "Init|com.loomwing.mods", ApplyModCall(name, "Glowing Ores"), ApplyModCall(name, ""),
                          ApplyModCall(name, " odd / name ")));
  EXPECT_EQ(Staged(name).string(), data.Path().string() + "/addons/" + name);
}

TEST_F(BridgeTest, QueriesPassThePluginsAnswerOn) {
  EXPECT_TRUE(Bridge().CheckAppInstalled("org.example.installed"));
  EXPECT_FALSE(Bridge().CheckAppInstalled("org.example.missing"));
  EXPECT_TRUE(Bridge().CheckMcpeInstalled());
  Bridge().OpenApp("com.mojang.minecraftpe");
  EXPECT_THAT(RecordedPluginCalls(),
              ElementsAre("new", "Init|com.loomwing.mods", "IsAppInstalled|org.example.installed",
                          "IsAppInstalled|org.example.missing", "IsMcpeInstalled", "OpenAppByName|com.mojang.minecraftpe"));
}

TEST_F(BridgeTest, ReportsFromThePluginsThreadRunOnTheMainThreadInOrder) {
  std::vector<std::string> reports;
  std::vector<bool> onMainThread;
  Bridge().SetCallbacks(
      [&] {
        reports.push_back("success");
        onMainThread.push_back(Platform::MainThread::IsCurrent());
      },
      [&](const std::string& message) {
        reports.push_back("error: " + message);
        onMainThread.push_back(Platform::MainThread::IsCurrent());
      });
  ReportFromPluginThread(0, "");
  // Not before a frame's dispatcher step.
  EXPECT_THAT(reports, IsEmpty());
  ASSERT_TRUE(RunFramesUntil([&] { return reports.size() == 1; }));
  ReportFromPluginThread(0, "broken archive: x.mcpack is not a valid zip file (END header not found)");
  ASSERT_TRUE(RunFramesUntil([&] { return reports.size() == 2; }));
  EXPECT_THAT(reports, ElementsAre("success", "error: broken archive: x.mcpack is not a valid zip file (END header not found)"));
  EXPECT_THAT(onMainThread, ElementsAre(true, true));
}

TEST_F(BridgeTest, EachSetCallbacksRegistersANewCallbackThatKeepsItsActions) {
  std::vector<std::string> reports;
  Bridge().SetCallbacks([&] { reports.push_back("first"); }, [&](const std::string&) { reports.push_back("first error"); });
  Bridge().SetCallbacks([&] { reports.push_back("second"); }, [&](const std::string&) { reports.push_back("second error"); });
  ReportFromPluginThread(0, "");
  ASSERT_TRUE(RunFramesUntil([&] { return reports.size() == 1; }));
  ReportFromPluginThread(1, "refused");
  ASSERT_TRUE(RunFramesUntil([&] { return reports.size() == 2; }));
  EXPECT_THAT(reports, ElementsAre("first", "second error"));
}

TEST_F(BridgeTest, ACallbackWhoseActionsWereNeverSetIgnoresReports) {
  Platform::LogCapture log;
  auto callback = McPluginCallback::Create();
  const auto proxy = callback->ToJava();
  Platform::Java::CallStaticVoid(kFakePlugin, "SetCallbacks", proxy);
  ReportFromPluginThread(0, "");
  ReportFromPluginThread(0, "refused");
  EXPECT_TRUE(Platform::MainThreadDispatcher::HasPending());
  runner.Step();
  EXPECT_FALSE(Platform::MainThreadDispatcher::HasPending());
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0);
}

class AppCoreReports : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    Packages::ServiceLocator::ServiceLocatorManager::Instance().Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(
        watcher);
    core = &Create("AppCore").AddComponent<LoomwingMods::Core::AppCore>();
    addons = &Create("InstalledAddons").AddComponent<LoomwingMods::Core::InstalledAddons>();
    addons->core = core;
    core->installedAddons = addons;
  }

  std::shared_ptr<SavingPopupWatcher> watcher = std::make_shared<SavingPopupWatcher>();
  LoomwingMods::Core::AppCore* core = nullptr;
  LoomwingMods::Core::InstalledAddons* addons = nullptr;
};

// Half a second after its start the core registers with the bridge, which it makes; the bridge
// hands the callbacks to the plugin at once when the Java VM runs (as it does in this process).
TEST_F(AppCoreReports, AppCoreRegistersWithTheBridgeHalfASecondAfterItsStart) {
  runner.RunFor(0.45);
  EXPECT_EQ(scene->FindObject("AddonInstaller"), nullptr);
  while (scene->FindObject("AddonInstaller") == nullptr && clock.Now() < 1.0) runner.Step();
  EXPECT_GE(clock.Now(), 0.5);
  EXPECT_LT(clock.Now(), 0.6);
  EXPECT_THAT(RecordedPluginCalls(), ElementsAre("new", "Init|com.loomwing.mods", "SetCallbacks"));
}

TEST_F(BridgeTest, WhenReadyRunsOnALaterFrameAndBeforeAnEarlyUseOfTheBridge) {
  std::vector<std::string> ran;
  MinecraftPlugin::WhenReady([&] { ran.push_back("first"); });
  MinecraftPlugin::WhenReady([&] { ran.push_back("second"); });
  EXPECT_THAT(ran, IsEmpty());
  // An install asked for before readiness makes the bridge at once: what waited runs first.
  MinecraftPlugin::Instance();
  EXPECT_THAT(ran, ElementsAre("first", "second"));
  // The readiness that comes later runs nothing twice; with a bridge, an action runs at once.
  runner.RunFrames(3);
  MinecraftPlugin::WhenReady([&] { ran.push_back("third"); });
  EXPECT_THAT(ran, ElementsAre("first", "second", "third"));
}

TEST_F(BridgeTest, WhenReadyActionsRunOnTheMainThreadInTheOrderGiven) {
  std::vector<std::pair<std::string, bool>> ran;
  for (const char* name : {"a", "b", "c"}) {
    MinecraftPlugin::WhenReady([&ran, name] { ran.emplace_back(name, Platform::MainThread::IsCurrent()); });
  }
  ASSERT_TRUE(RunFramesUntil([&] { return ran.size() == 3; }));
  EXPECT_THAT(ran, ElementsAre(std::pair{std::string("a"), true}, std::pair{std::string("b"), true},
                               std::pair{std::string("c"), true}));
  EXPECT_EQ(MinecraftPlugin::Instance(), MinecraftPlugin::Instance());
}

TEST_F(AppCoreReports, SuccessAndErrorBothHideTheSavingPopupOnTheMainThread) {
  runner.RunFor(0.6);
  ReportFromPluginThread(0, "");
  ASSERT_TRUE(RunFramesUntil([&] { return watcher->hiddenOnMainThread.size() == 1; }));
  ReportFromPluginThread(0, "not a Minecraft add-on: no manifest.json found");
  ASSERT_TRUE(RunFramesUntil([&] { return watcher->hiddenOnMainThread.size() == 2; }));
  EXPECT_THAT(watcher->hiddenOnMainThread, ElementsAre(true, true));
}

TEST_F(BridgeTest, WhenThePluginRefusesTheCallbacksAManualInstallReportsWhyOnTheMainThread) {
  Testing::ExpectLog refused{Platform::Log::Level::Error, "no room for callbacks"};
  Platform::Java::CallStaticVoid(kFakePlugin, "RefuseCallbacks", std::string("no room for callbacks"));
  std::vector<std::string> errors;
  EXPECT_THROW(Bridge().SetCallbacks([] {}, [&](const std::string& error) {
    EXPECT_TRUE(Platform::MainThread::IsCurrent());
    errors.push_back(error);
  }),
               std::exception);

  Bridge().AddModFromAppManually(PackagedAddons()[0].modFileName, "Glowing Ores");
  ASSERT_TRUE(RunFramesUntil([&] { return !errors.empty(); }));
  EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("no room for callbacks")));
  EXPECT_THAT(RecordedPluginCalls(), ElementsAre("new", "Init|com.loomwing.mods", "SetCallbacks"));
}

TEST_F(AppCoreReports, WhenThePluginRefusesTheCallbacksAManualInstallStillClosesThePopup) {
  Testing::ExpectLog refused{Platform::Log::Level::Error, "no room for callbacks"};
  Platform::Java::CallStaticVoid(kFakePlugin, "RefuseCallbacks", std::string("no room for callbacks"));
  runner.RunFor(0.6);
  ASSERT_TRUE(refused.Seen()) << "the registration failed";
  Bridge().AddModFromAppManually(PackagedAddons()[0].modFileName, "Glowing Ores");
  ASSERT_TRUE(RunFramesUntil([&] { return watcher->hiddenOnMainThread.size() == 1; }));
  EXPECT_TRUE(watcher->hiddenOnMainThread.front());
  EXPECT_THAT(RecordedPluginCalls(), ElementsAre("new", "Init|com.loomwing.mods", "SetCallbacks"))
      << "nothing is applied that could never be reported";
}

// No plan can come: the pages say nothing could be read rather than wait for one.
TEST_F(AppCoreReports, WhenThePluginCannotBeRegisteredNoAddOnWaitsForItsPlan) {
  Testing::ExpectLog refused{Platform::Log::Level::Error, "no room for callbacks"};
  Platform::Java::CallStaticVoid(kFakePlugin, "RefuseCallbacks", std::string("no room for callbacks"));
  core->modDescriptions = {{"Glowing Ores", PackagedAddons()[0].modFileName}};
  EXPECT_FALSE(addons->State(0).answered);
  runner.RunFor(0.6);
  ASSERT_TRUE(refused.Seen()) << "the registration failed";
  EXPECT_TRUE(addons->State(0).answered);
  EXPECT_FALSE(addons->State(0).facts.Known());
}

TEST_F(AppCoreReports, AReportAfterAppCoreIsGoneTouchesNothing) {
  runner.RunFor(0.6);
  core->Object().DestroyImmediate();
  ReportFromPluginThread(0, "");
  runner.Step();
  EXPECT_FALSE(Platform::MainThreadDispatcher::HasPending());
  EXPECT_THAT(watcher->hiddenOnMainThread, IsEmpty());
}

TEST_F(BridgeTest, TheImportCommandAppliesTheAbsolutePathUnderTheFilesStemAndGivesUpWithoutAReport) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(game.Path());
  std::ostringstream out;
  std::ostringstream err;
  // The stand-in never reports: the command waits out its (here short) time-out.
  const auto folders = Platform::UserFolders::Resolve("data", "com.mojang");
  const int code = RunImportCommand(
      CommandInput{{"castle.v2.mcworld"}, folders.game, folders.data, out, err, std::chrono::milliseconds(100)});
  std::filesystem::current_path(previous);

  EXPECT_EQ(code, 1);
  EXPECT_THAT(err.str(), testing::HasSubstr("no answer within"));
  const std::string file = (game.Path() / "castle.v2.mcworld").string();
  EXPECT_THAT(RecordedPluginCalls(), ElementsAre("new", "Init|com.loomwing.mods",
                                                 "ApplyMod|" + file + "|castle.v2|com.loomwing.mods.provider",
                                                 "AwaitReport|" + file + "|100"));
  EXPECT_EQ(MinecraftPlugin::Configuration().settings.at("game.dir"), GameFolder().string());
}

}  // namespace
}  // namespace InstallTests
