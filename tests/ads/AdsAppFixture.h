#pragma once
// The app's ad components in a scene on a virtual clock, with both networks simulated, a
// scripted stand-in user, a fresh data folder and registry, and a recorder of failed checks
// (e.g. screen work off the main thread). By default nothing fills unless a test scripts it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/AdsTestSupport.h"
#include "ads/AdmobKeysInitializer.h"
#include "core/AppCore.h"
#include "core/interfaces/IAdsManager.h"
#include "core/locator/ServiceLocatorManager.h"
#include "platform/ads/Analytics.h"
#include "platform/ads/primary/Script.h"
#include "platform/ads/secondary/Script.h"
#include "platform/scene/Check.h"
#include "support/AppFixture.h"
#include "support/ExpectLog.h"

namespace Testing {

// Nothing fills and nothing waits, so each test scripts exactly the outcomes it needs.
inline Platform::Ads::BehaviourProfile NothingFills() {
  auto profile = Platform::Ads::BehaviourProfile::Default();
  for (auto* network : {&profile.primary, &profile.secondary}) {
    network->initLatencySeconds = 0.0;
    for (Platform::Ads::AdKind kind : Platform::Ads::kAllAdKinds) {
      network->For(kind).fillRate = 0.0;
      network->For(kind).loadLatencySeconds = 0.0;
    }
  }
  return profile;
}

inline AdmobKeysConfigModel TestKeys() {
  AdmobKeysConfigModel keys;
  keys.Version = "1";
  keys.AppId = "app-id";
  keys.BannerId = "banner-unit";
  keys.InterstitialAdId = "interstitial-unit";
  keys.RewardedAdId = "rewarded-unit";
  keys.NativeAdId = "native-unit";
  return keys;
}

class AdsAppFixture : public ::testing::Test, public AppFixture {
 protected:
  AdsAppFixture() {
    previousCheckHandler_ =
        Platform::SetCheckFailureHandler([this](std::string_view message) { RecordCheckFailure(message); });
    LoomwingMods::Core::AppCore::IsFirstAdRun = true;
    Platform::Analytics::SetFolder(data.Path());
    MakeSimulator();
  }

  ~AdsAppFixture() override {
    simulator.reset();
    presenter.reset();
    LoomwingMods::Core::AppCore::IsFirstAdRun = true;
    Platform::SetCheckFailureHandler(previousCheckHandler_);
  }

  void TearDown() override {
    std::lock_guard lock(checkMutex_);
    EXPECT_TRUE(checkFailures_.empty()) << checkFailures_.front();
  }

  // The key component and the ads manager, as the scene declares them; the manager is
  // registered by the start-up hook, as the composition root does.
  LoomwingMods::Ads::AdsManager& BuildAdsManager() {
    auto& keysObject = Create("AdmobKeysInitializer");
    auto& keys = keysObject.AddComponent<LoomwingMods::Utilities::AdmobKeysInitializer>();
    keys.defaultAppKeys = TestKeys();
    keys.isEnabled = false;
    auto& object = Create("AdsManager");
    ads = &object.AddComponent<LoomwingMods::Ads::AdsManager>();
    ads->unityAdsId = "game-1";
    ads->unityAdsTestMode = true;
    scene->AddStartupHook([this] {
      Packages::ServiceLocator::ServiceLocatorManager::Instance()
          .Register<LoomwingMods::Locator::Interfaces::IAdsManager>(ads);
    });
    return *ads;
  }

  // Builds the ads manager, starts the scene and runs until both networks have started and
  // answered their first loads (the adapter comes one second after the start).
  LoomwingMods::Ads::AdsManager& StartAds(double seconds = 1.5) {
    BuildAdsManager();
    scene->Start();
    runner.RunFor(seconds);
    return *ads;
  }

  // The next start of the program on the same data folder.
  void Restart() {
    simulator.reset();
    presenter.reset();
    ads = nullptr;
    AppFixture::Restart();
    MakeSimulator();
  }

  double Now() const { return clock.Now(); }

  // Runs frames until `done` holds; the time it took, or a negative number on a time-out.
  double SecondsUntil(const std::function<bool()>& done, double timeoutSeconds = 20.0) {
    double start = Now();
    return runner.RunUntil(done, timeoutSeconds) ? Now() - start : -1.0;
  }

  // Free delivery, as on a device: primary events run whenever the SDK thread gets to them,
  // while the frame goes on. Each frame then waits for them afterwards (a bounded hand-off
  // wait), so virtual time does not run away from the SDK thread.
  bool PumpUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      runner.Step();
      if (!simulator->WaitForPrimaryEvents()) return false;
    }
    return done();
  }

  std::vector<Platform::Ads::Primary::RequestRecord> PrimaryRequestsOf(Platform::Ads::AdKind kind) const {
    std::vector<Platform::Ads::Primary::RequestRecord> found;
    for (auto& request : simulator->PrimaryRequests()) {
      if (request.kind == kind) found.push_back(request);
    }
    return found;
  }

  // Warnings of ordinary runs: the key component logs the record it uses, and the secondary
  // adapter each placement that did not fill (nothing fills unless a test scripts it).
  ExpectLog keysInUse{Platform::Log::Level::Warning, "->> AdmobKeys: {"};
  ExpectLog noFill{Platform::Log::Level::Warning, "->>>> OnUnityAdsFailedToLoad reason : "};
  std::unique_ptr<Platform::Ads::ScriptedPresenter> presenter;
  std::unique_ptr<Platform::Ads::AdSimulator> simulator;
  LoomwingMods::Ads::AdsManager* ads = nullptr;
  Journal journal;

 private:
  void MakeSimulator() {
    presenter = std::make_unique<Platform::Ads::ScriptedPresenter>(*scene);
    simulator = std::make_unique<Platform::Ads::AdSimulator>(*scene, *presenter, NothingFills());
  }
  void RecordCheckFailure(std::string_view message) {
    std::lock_guard lock(checkMutex_);
    checkFailures_.emplace_back(message);
  }

  Platform::CheckFailureHandler previousCheckHandler_;
  std::mutex checkMutex_;
  std::vector<std::string> checkFailures_;
};

}  // namespace Testing
