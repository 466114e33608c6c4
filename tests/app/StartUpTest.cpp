// Start-up of the real scene: the composition root registers the managers in their order after
// every creation hook, so nothing resolves a service in a creation hook and everything can in
// a start hook; and the scene's own check finds nothing wrong with the shipped scene.
#include <gtest/gtest.h>

#include <memory>

#include "core/interfaces/IAdsManager.h"
#include "core/interfaces/IWindowsManager.h"
#include "core/locator/ServiceLocatorManager.h"
#include "main/AppSession.h"
#include "platform/ads/ScriptedPresenter.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/FrameRunner.h"
#include "scene/SceneSettings.h"
#include "scene/SceneValidator.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace {

using LoomwingMods::App::AppSession;
using LoomwingMods::App::SessionOptions;
using namespace LoomwingMods::Locator::Interfaces;
using Packages::ServiceLocator::ServiceLocatorManager;

// Notes what a component could resolve in each of its hooks.
struct ServiceProbe : Platform::Component {
  bool inCreate = true;
  bool inStart = false;
  void OnCreate() override {
    inCreate = ServiceLocatorManager::Instance().Resolve<IWindowsManager>() != nullptr;
  }
  void OnStart() override {
    inStart = ServiceLocatorManager::Instance().Resolve<IWindowsManager>() &&
              ServiceLocatorManager::Instance().Resolve<IAdsManager>();
  }
};

class StartUp : public ::testing::Test {
 protected:
  // Every run of the app logs the ad unit record it uses.
  Testing::ExpectLog keysInUse{Platform::Log::Level::Warning, "->> AdmobKeys: {"};

  void TearDown() override {
    Platform::PreferenceStore::ResetInstanceForTests();
    Platform::DataFolder::ClearOverride();
  }
  Testing::TempFolder data, game;
};

TEST_F(StartUp, ServicesAreRegisteredInOrderBetweenCreationAndStartHooks) {
  Testing::ExpectLog expected{Platform::Log::Level::Error,
                              "ServiceLocator - Cant find Service of type: IWindowsManager"};
  ServiceLocatorManager::SetInstance(std::make_shared<ServiceLocatorManager>());
  Platform::LogCapture log;
  Platform::VirtualClock clock;
  AppSession session(SessionOptions{LW_ASSETS_DIR, data.Path(), game.Path()});
  auto& scene = session.CreateScene(clock);
  session.StartAds(std::make_unique<Platform::Ads::ScriptedPresenter>(scene));
  auto& probe = scene.CreateObject("Probe").AddComponent<ServiceProbe>();
  session.BuildContent();
  EXPECT_TRUE(session.Problems().empty());
  Platform::FrameRunner(scene, clock).RunFrames(2);

  EXPECT_FALSE(probe.inCreate);
  EXPECT_TRUE(probe.inStart);
  auto registered = log.TextsStartingWith("Registered: ");
  ASSERT_GE(registered.size(), 5u);
  std::vector<std::string> last(registered.end() - 5, registered.end());
  EXPECT_EQ(last, (std::vector<std::string>{"Registered: WindowsManager (WindowsManager)",
                                            "Registered: SoundsManager (SoundsManager)",
                                            "Registered: AdsManager (AdsManager)",
                                            "Registered: TweenController (TweenController)",
                                            "Registered: UIPageController"}));
  session.End();
}

TEST_F(StartUp, TheSceneCheckNamesWhatIsWrong) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Scene check: "};
  Platform::VirtualClock clock;
  AppSession session(SessionOptions{LW_ASSETS_DIR, data.Path(), game.Path()});
  auto settings = session.Settings();
  settings.catalogue[1].description.modFileName = "missing.mcpack";
  settings.catalogue[2].picture = "images/addons/none.png";
  // Consent assumed, and a network's policy link that opens our own page.
  settings.secondaryToggleOn = true;
  settings.primaryNetworkPolicy = settings.policyPage + "#primary-ads";
  auto& scene = session.CreateScene(clock);
  session.StartAds(std::make_unique<Platform::Ads::ScriptedPresenter>(scene));
  session.BuildContent();
  Platform::LogCapture log;
  auto problems = LoomwingMods::SceneSetup::SceneValidator::Check(scene, settings, LW_ASSETS_DIR);
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_NE(problems[0].find("not packaged"), std::string::npos);
  EXPECT_NE(problems[0].find("missing.mcpack"), std::string::npos);
  EXPECT_NE(problems[1].find("none.png"), std::string::npos);
  EXPECT_NE(problems[2].find("a consent switch starts on"), std::string::npos);
  EXPECT_NE(problems[3].find("the primary network's policy link opens our own policy page"), std::string::npos);
  EXPECT_EQ(log.CountStartingWith("Scene check: "), 4);
  session.End();
}

}  // namespace
