#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DoWithDelayUtil.h"
#include "core/ExtensionMethods.h"
#include "platform/scene/Ref.h"
#include "support/SceneFixture.h"

namespace {

class DeferredCalls : public ::testing::Test, public Testing::SceneFixture {
 protected:
  void SetUp() override {
    scene->Start();
    runner.Step();
  }
  std::vector<std::string> calls;
  LoomwingMods::Action Record(std::string tag) {
    return [this, tag] { calls.push_back(tag); };
  }
};

TEST_F(DeferredCalls, ADelayOfZeroRunsOnALaterFrameNotInsideTheCall) {
  DoWithDelayUtil::DoWithDelay(0.0f, Record("util"));
  auto& host = Create("host").AddComponent<Platform::Component>();
  ExtensionMethods::DoWithDelay(host, 0.0f, Record("extension"));
  DoWithDelayUtil::DoNextFrame(Record("end of frame"));
  EXPECT_TRUE(calls.empty());
  runner.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"util", "extension", "end of frame"}));
}

TEST_F(DeferredCalls, TheShorterDelayRunsFirst) {
  DoWithDelayUtil::DoWithDelay(0.2f, Record("0.2"));
  DoWithDelayUtil::DoWithDelay(0.1f, Record("0.1"));
  DoWithDelayUtil::DoWithDelay(0.3f, nullptr);  // an absent callback is fine
  runner.RunFor(0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"0.1", "0.2"}));
}

TEST_F(DeferredCalls, DeactivationDropsTheExtensionsCallbackButNotTheWorkers) {
  auto& screen = Create("screen").AddComponent<Platform::Component>();
  ExtensionMethods::DoWithDelay(screen, 0.1f, Record("extension"));
  DoWithDelayUtil::DoWithDelay(0.1f, Record("worker"));
  screen.Object().SetActive(false);
  runner.RunFor(0.2);
  screen.Object().SetActive(true);
  runner.RunFor(0.2);
  EXPECT_EQ(calls, (std::vector<std::string>{"worker"}));
}

TEST_F(DeferredCalls, ADestroyedWorkerDropsItsCallsAndIsMadeAgain) {
  DoWithDelayUtil::DoWithDelay(0.1f, Record("lost"));
  Platform::SceneObject* worker = scene->FindObject(DoWithDelayUtil::doWithDelayGo);
  ASSERT_NE(worker, nullptr);
  worker->DestroyImmediate();
  runner.RunFor(0.2);
  EXPECT_TRUE(calls.empty());

  DoWithDelayUtil::DoWithDelay(0.1f, Record("again"));
  EXPECT_NE(scene->FindObject(DoWithDelayUtil::doWithDelayGo), nullptr);
  runner.RunFor(0.2);
  EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
}

}  // namespace
