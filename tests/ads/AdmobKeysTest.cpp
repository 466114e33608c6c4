/*
 * Tests the ad key record and the component that picks the record for a run. Each component test
 * sets the component's fields through StartWith, which starts the scene, and then reads the
 * outcome from the record behind ActualAppKeys, the text stored under "AdmobKeys" in the
 * preferences, or the log. Restart stands for a later run over the same preferences, so a test can
 * tell a default from a cached or downloaded value. Downloads come from a local HTTP server and
 * need frames to advance, which RunUntil takes care of.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "ads/AdmobKeysInitializer.h"
#include "platform/log/LogCapture.h"
#include "platform/net/NetworkStage.h"
#include "support/AppFixture.h"
#include "support/ExpectLog.h"
#include "support/LoopbackServer.h"

namespace {

using LoomwingMods::Utilities::AdmobKeysInitializer;

AdmobKeysConfigModel Defaults() {
  AdmobKeysConfigModel keys;
  keys.Version = "1";
  keys.AppId = "app";
  keys.BannerId = "banner";
  keys.InterstitialAdId = "inter";
  keys.RewardedAdId = "reward";
  keys.NativeAdId = "native";
  return keys;
}

class AdmobKeys : public ::testing::Test, public Testing::AppFixture {
 protected:
  AdmobKeysInitializer& StartWith(const AdmobKeysConfigModel& defaults, std::string url = "") {
    auto& keys = Create("Keys").AddComponent<AdmobKeysInitializer>();
    keys.defaultAppKeys = defaults;
    keys.configUrl = std::move(url);
    scene->AddStage(Platform::FramePhase::Network, network);
    scene->Start();
    return keys;
  }
  // The limit is ten seconds of real time, not virtual time, because the download goes over a real
  // socket and no frame count can predict its answer. done is asked first, so a condition that
  // already holds returns true without a step.
  bool RunUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      runner.Step();
    }
    return true;
  }
  // Derived members are destroyed before base classes, so network would go before the scene that
  // AppFixture holds. It is taken out of the scene here first.
  void TearDown() override {
    if (scene) scene->RemoveStage(network);
  }
  Platform::NetworkStage network;
  // Every run logs the record it uses.
  Testing::ExpectLog keysInUse{Platform::Log::Level::Warning, "->> AdmobKeys: {"};
};

TEST(AdmobKeysRecord, JsonIsCompactOrderedAndReadsOverAnExistingRecord) {
  auto keys = Defaults();
  EXPECT_EQ(keys.ToJson(),
            R"({"Version":"1","AppId":"app","BannerId":"banner","InterstitialAdId":"inter","RewardedAdId":"reward","NativeAdId":"native"})");
  EXPECT_EQ(keys.ToString(), "1 app banner inter reward native");
  // The unknown member Other is ignored, and the number 5 leaves the text of NativeAdId as it was.
  // Neither makes the read fail.
  EXPECT_TRUE(keys.ReadJsonOver(R"({"BannerId":"b2","Other":"x","NativeAdId":5})"));
  EXPECT_EQ(keys.BannerId, "b2");
  EXPECT_EQ(keys.NativeAdId, "native");
  EXPECT_EQ(keys.AppId, "app");
  for (const char* bad : {"", "not json", "[1,2]", "\"text\"", "{\"BannerId\":"}) {
    // Each bad text gets its own clone, so the comparison shows that a failed read changes
    // nothing, even when the text breaks off after naming BannerId.
    auto copy = keys.Clone();
    EXPECT_FALSE(copy.ReadJsonOver(bad)) << bad;
    EXPECT_EQ(copy, keys) << bad;
  }
}

TEST_F(AdmobKeys, FirstRunCachesTheDefaultsAndLaterRunsReadTheCache) {
  Platform::LogCapture log;
  auto& first = StartWith(Defaults());
  EXPECT_EQ(*first.ActualAppKeys(), Defaults());
  EXPECT_EQ(Prefs().GetString("AdmobKeys"), Defaults().ToJson());
  EXPECT_EQ(log.TextsStartingWith("->> AdmobKeys: "),
            (std::vector<std::string>{"->> AdmobKeys: " + Defaults().ToJson()}));

  Restart();
  log.Clear();
  Prefs().SetString("AdmobKeys", R"({"BannerId":"cached-banner"})");
  Prefs().Save();
  auto changed = Defaults();
  changed.BannerId = "new-default-banner";
  changed.AppId = "new-app";
  auto& second = StartWith(changed);
  EXPECT_EQ(second.ActualAppKeys()->BannerId, "cached-banner");  // a new default does not reach the device
  EXPECT_EQ(second.ActualAppKeys()->AppId, "new-app");           // a member the cache lacks does
  EXPECT_EQ(log.CountStartingWith("->> AdmobKeys"), 0);
  // The merged record is not written back. If it were, AppId would be cached too, and a later
  // default for it could no longer get through.
  EXPECT_EQ(Prefs().GetString("AdmobKeys"), R"({"BannerId":"cached-banner"})");
}

TEST_F(AdmobKeys, ABrokenCacheKeepsTheDefaultsAndTheCache) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning,
                              "->> AdmobKeys: the cached keys are not a JSON object; using the defaults"};
  Prefs().SetString("AdmobKeys", "{broken");
  Platform::LogCapture log;
  auto& keys = StartWith(Defaults());
  EXPECT_EQ(*keys.ActualAppKeys(), Defaults());
  EXPECT_EQ(Prefs().GetString("AdmobKeys"), "{broken");
  EXPECT_EQ(log.Count(Platform::Log::Level::Warning), 1);
}

TEST_F(AdmobKeys, RefreshesOncePerRunAndCachesTheTextAsReceived) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning,
                              "->> AdmobKeys: the downloaded keys are not a JSON object; keeping the keys in use"};
  Testing::LoopbackServer server;
  // The extra spaces make this text differ from what ToJson writes, so comparing it with the
  // stored text proves that no re-serialised record was cached.
  const std::string served = "{ \"BannerId\" : \"fresh\" }";
  server.Http().Get("/keys", [&](const httplib::Request&, httplib::Response& r) { r.set_content(served, "application/json"); });
  server.Http().Get("/bad", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>", "text/html"); });
  ASSERT_TRUE(server.Start());

  auto& keys = StartWith(Defaults(), server.Url("/keys"));
  // Taken before the download, so the later checks on held show that a refresh writes into the
  // existing record and does not replace it.
  auto held = keys.ActualAppKeys();  // what the ads manager holds
  int calls = 0;
  keys.CheckKeys([&](auto& record) {
    ++calls;
    EXPECT_EQ(record->BannerId, "fresh");
  });
  // Both callbacks add to calls, so a total of 1 means the second request of the run is dropped
  // together with its callback.
  keys.CheckKeys([&](auto&) { ++calls; });
  ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
  runner.RunFrames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(held->BannerId, "fresh");
  EXPECT_EQ(held->NativeAdId, "native");
  EXPECT_EQ(Prefs().GetString("AdmobKeys"), served);

  Restart();
  // This run starts from the cached text, so BannerId is "fresh" before the HTML answer arrives.
  // The callback still runs, with the keys in use.
  auto& again = StartWith(Defaults(), server.Url("/bad"));
  bool called = false;
  again.CheckKeys([&](auto& record) {
    called = true;
    EXPECT_EQ(record->BannerId, "fresh");
  });
  ASSERT_TRUE(RunUntil([&] { return called; }));
  EXPECT_EQ(Prefs().GetString("AdmobKeys"), served);
}

TEST_F(AdmobKeys, WhenDisabledTheCallbackRunsAtOnceWithoutADownload) {
  auto& keys = StartWith(Defaults(), "http://127.0.0.1:1/never");
  keys.isEnabled = false;
  bool called = false;
  // No frame runs in this test, so called can be true only if the callback ran inside CheckKeys.
  keys.CheckKeys([&](auto& record) { called = record->BannerId == "banner"; });
  EXPECT_TRUE(called);
  EXPECT_EQ(scene->FindObject("TextDownloader"), nullptr);
}

}  // namespace
