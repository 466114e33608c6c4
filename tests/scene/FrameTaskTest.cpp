#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/scene/FrameTask.h"
#include "support/ExpectLog.h"
#include "support/SceneFixture.h"

namespace {

using Platform::Component;
using Platform::EndOfFrame;
using Platform::FrameTask;
using Platform::NextFrame;
using Platform::TaskHandle;
using Platform::WaitSeconds;
using Platform::WaitUntil;

struct Host : Component {
  std::vector<std::string> events;

  FrameTask After(float seconds, std::string tag) {
    co_await WaitSeconds{seconds};
    events.push_back(tag);
  }
  FrameTask Steps() {
    events.push_back("first");
    co_await NextFrame{};
    events.push_back("second");
    co_await EndOfFrame{};
    events.push_back("end");
  }
  FrameTask Until(const bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    events.push_back("until");
  }
  FrameTask Forever() {
    while (true) {
      events.push_back("tick");
      co_await WaitSeconds{1.0f};
    }
  }
  FrameTask StopsItself() {
    co_await NextFrame{};
    events.push_back("before");
    self.Stop();
    co_await NextFrame{};
    events.push_back("after");
  }
  FrameTask Fails(bool atOnce = false) {
    if (!atOnce) co_await NextFrame{};
    throw std::runtime_error("task broke");
  }
  TaskHandle self;
};

class FrameTasks : public ::testing::Test, public Testing::SceneFixture {
 protected:
  void SetUp() override {
    host = &Create("host").AddComponent<Host>();
    scene->Start();
    runner.Step();
  }
  Host* host = nullptr;
};

TEST_F(FrameTasks, AStartedTaskRunsAtOnceUpToItsFirstWait) {
  host->StartTask(host->Steps());
  EXPECT_EQ(host->events, (std::vector<std::string>{"first"}));
  runner.Step();
  EXPECT_EQ(host->events, (std::vector<std::string>{"first", "second", "end"}));
}

TEST_F(FrameTasks, ZeroDelayNeverRunsInsideTheCallThatSchedulesIt) {
  host->StartTask(host->After(0.0f, "zero"));
  EXPECT_TRUE(host->events.empty());
  runner.Step();
  EXPECT_EQ(host->events, (std::vector<std::string>{"zero"}));
}

TEST_F(FrameTasks, ShorterDelaysFinishFirstWhateverTheOrderOfRequests) {
  host->StartTask(host->After(0.2f, "slow"));
  host->StartTask(host->After(0.1f, "fast"));
  runner.RunFor(0.11);
  EXPECT_EQ(host->events, (std::vector<std::string>{"fast"}));
  runner.RunFor(0.1);
  EXPECT_EQ(host->events, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(FrameTasks, WaitUntilResumesTheFrameItsConditionHolds) {
  bool flag = false;
  host->StartTask(host->Until(&flag));
  runner.RunFrames(3);
  EXPECT_TRUE(host->events.empty());
  flag = true;
  runner.Step();
  EXPECT_EQ(host->events, (std::vector<std::string>{"until"}));
}

TEST_F(FrameTasks, StoppedByHandleByDeactivationAndByDestruction) {
  TaskHandle byHandle = host->StartTask(host->After(0.5f, "handle"));
  EXPECT_TRUE(byHandle.IsRunning());
  byHandle.Stop();
  EXPECT_FALSE(byHandle.IsRunning());

  TaskHandle byDeactivation = host->StartTask(host->After(0.5f, "deactivated"));
  host->Object().SetActive(false);
  host->Object().SetActive(true);
  EXPECT_FALSE(byDeactivation.IsRunning());

  auto& other = Create("other").AddComponent<Host>();
  TaskHandle byDestruction = other.StartTask(other.After(0.5f, "destroyed"));
  other.Object().Destroy();
  runner.RunFor(1.0);
  EXPECT_FALSE(byDestruction.IsRunning());
  EXPECT_TRUE(host->events.empty());
}

TEST_F(FrameTasks, ATaskMayStopItself) {
  host->self = host->StartTask(host->StopsItself());
  runner.RunFrames(3);
  EXPECT_EQ(host->events, (std::vector<std::string>{"before"}));
  EXPECT_FALSE(host->self.IsRunning());
}

TEST_F(FrameTasks, AFailingTaskEndsIsLoggedWithItsOwnerAndTellsItsOwner) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Frame task of host (Host) failed: task broke"};
  for (bool atOnce : {true, false}) {
    Platform::LogCapture log;
    std::vector<std::string> failures;
    TaskHandle handle = host->StartTask(host->Fails(atOnce), [&](const std::string& error) {
      failures.push_back(error);
      EXPECT_EQ(scene->Tasks().TaskCount(), 0u) << "the task is over when its owner hears of it";
    });
    runner.RunFrames(3);
    EXPECT_EQ(log.CountStartingWith("Frame task of host (Host) failed: task broke"), 1) << atOnce;
    EXPECT_EQ(failures, std::vector<std::string>{"task broke"}) << atOnce;
    EXPECT_FALSE(handle.IsRunning()) << atOnce;
    EXPECT_TRUE(handle.Failed()) << atOnce;
    EXPECT_EQ(handle.Error(), "task broke") << atOnce;
  }
}

TEST_F(FrameTasks, ATaskThatEndsOrIsStoppedHasNotFailed) {
  bool told = false;
  TaskHandle ends = host->StartTask(host->After(0.1f, "done"), [&](const std::string&) { told = true; });
  TaskHandle stopped = host->StartTask(host->Forever(), [&](const std::string&) { told = true; });
  runner.RunFor(0.5);
  stopped.Stop();
  host->Object().SetActive(false);
  runner.Step();
  EXPECT_FALSE(told);
  EXPECT_FALSE(ends.Failed());
  EXPECT_FALSE(stopped.Failed());
  EXPECT_FALSE(TaskHandle().Failed());
}

TEST_F(FrameTasks, AnInactiveComponentCannotStartATask) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Frame task not started: host (Host) is not active"};
  Platform::LogCapture log;
  host->Object().SetActive(false);
  TaskHandle handle = host->StartTask(host->After(0.1f, "never"));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(log.Contains("is not active"));
}

TEST_F(FrameTasks, SleepingTasksTellTheLoopWhenToWake) {
  EXPECT_FALSE(scene->NextWakeTime().has_value());
  host->StartTask(host->Forever());
  double now = clock.Now();
  ASSERT_TRUE(scene->NextWakeTime().has_value());
  EXPECT_NEAR(*scene->NextWakeTime(), now + 1.0, 1e-6);
  runner.RunFor(3.5);
  EXPECT_EQ(host->events.size(), 4u);
}

}  // namespace
