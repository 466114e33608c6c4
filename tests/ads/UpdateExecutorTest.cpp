/*
 * Pins down when actions handed to UpdateExecutor run: on the main thread, in the frame after they
 * were queued, in the order of queueing, and not while a full-screen ad is up. Most tests queue a
 * Recorder, step the scene and compare the frame number and thread it noted. The queue is reached
 * through static calls and is not tied to one scene, so a test that leaves work in it could
 * disturb the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "platform/ads/primary/InterstitialAd.h"
#include "platform/ads/primary/UpdateExecutor.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Component.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "support/ExpectLog.h"

namespace {

using namespace Platform::Ads;
using namespace Platform::Ads::Primary;

class UpdateExecutorRuns : public ::testing::Test, public Testing::AdsFixture {
 protected:
  struct Run {
    std::uint64_t frame;
    bool onMainThread;
  };
  // The returned action notes the frame and thread at the moment it runs, not when it is made or
  // queued, so it may be created on another thread.
  std::function<void()> Recorder() {
    return [this] { runs.push_back(Run{scene->FrameCount(), Platform::MainThread::IsCurrent()}); };
  }
  std::vector<Run> runs;  // written on the main thread only
};

TEST_F(UpdateExecutorRuns, OnTheMainThreadDuringTheNextFrameNeverInsideTheCall) {
  runner.Step();
  UpdateExecutor::ExecuteInUpdate(Recorder());
  EXPECT_TRUE(runs.empty());
  // Joining before the step makes sure that both actions are queued, so the one frame must run the
  // two of them.
  std::thread([&] { UpdateExecutor::ExecuteInUpdate(Recorder()); }).join();
  std::uint64_t before = scene->FrameCount();
  runner.Step();
  ASSERT_EQ(runs.size(), 2u);
  for (const auto& run : runs) {
    EXPECT_EQ(run.frame, before + 1);
    EXPECT_TRUE(run.onMainThread);
  }
}

TEST_F(UpdateExecutorRuns, AnActionQueuedDuringAFrameHookWaitsForTheNextFrame) {
  struct Queuer : Platform::Component {
    std::function<void()> action;
    void OnFrame() override {
      // The exchange empties action as it hands it over; otherwise the hook would queue it again
      // in every later frame.
      if (action) UpdateExecutor::ExecuteInUpdate(std::exchange(action, nullptr));
    }
  };
  auto& queuer = Create("queuer").AddComponent<Queuer>();
  runner.Step();
  queuer.action = Recorder();
  runner.Step();
  std::uint64_t queuedIn = scene->FrameCount();
  EXPECT_TRUE(runs.empty());
  runner.Step();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].frame, queuedIn + 1);
}

// Action 3 is queued while 1 runs, when 2 is already waiting. The first step gives 1, 2 and the
// second adds 3, so an action that keeps queueing itself cannot hold up a frame.
TEST_F(UpdateExecutorRuns, ActionsQueuedByAnActionRunOnTheFollowingFrameInOrder) {
  std::vector<int> order;
  UpdateExecutor::ExecuteInUpdate([&] {
    order.push_back(1);
    UpdateExecutor::ExecuteInUpdate([&] { order.push_back(3); });
  });
  UpdateExecutor::ExecuteInUpdate([&] { order.push_back(2); });
  runner.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  runner.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(UpdateExecutorRuns, NotWhileAFullScreenAdCoversTheAppButOnceItHasClosed) {
  InitializePrimary();
  InterstitialAd ad("unit");
  Script::NextInterstitialLoad(Outcome::Fill);
  ad.LoadAd(AdRequest{});
  runner.Step();
  // Must come before Show, so that the ad stays up through the three seconds below until CloseNow.
  presenter.KeepOpen();
  ad.Show();
  runner.Step();
  ASSERT_TRUE(simulator->IsFullScreenShowing());

  UpdateExecutor::ExecuteInUpdate(Recorder());
  runner.RunFor(3.0);
  EXPECT_TRUE(runs.empty());

  presenter.CloseNow();
  // The ad is gone as soon as CloseNow returns, but the held action still waits for the next step.
  EXPECT_FALSE(simulator->IsFullScreenShowing());
  runner.Step();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].onMainThread);
}

// The exception is caught for each action on its own: it does not leave Step, and the Recorder
// queued behind it still runs in the same frame.
TEST_F(UpdateExecutorRuns, AFailingActionIsLoggedAndTheOthersStillRun) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Update executor action failed: boom"};
  Platform::LogCapture log;
  UpdateExecutor::ExecuteInUpdate([] { throw std::runtime_error("boom"); });
  UpdateExecutor::ExecuteInUpdate(Recorder());
  runner.Step();
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_TRUE(log.Contains("Update executor action failed: boom"));
}

// A plain TEST without the fixture, so no simulator is there to drain the queue. Clear empties it
// again for the tests that follow.
TEST(UpdateExecutorWithoutSimulator, KeepsItsQueueUntilASimulatorRunsIt) {
  UpdateExecutor::ExecuteInUpdate([] {});
  EXPECT_TRUE(UpdateExecutor::HasPending());
  UpdateExecutor::Clear();
  EXPECT_FALSE(UpdateExecutor::HasPending());
}

}  // namespace

namespace {

TEST_F(UpdateExecutorRuns, WorkQueuedFromAnotherThreadWakesASleepingFrameLoop) {
  // Atomic because the wakeup can be called on the thread that queues the work.
  std::atomic<int> wakeups{0};
  Platform::MainThreadDispatcher::SetWakeup([&] { ++wakeups; });
  runner.Step();
  std::thread([&] { UpdateExecutor::ExecuteInUpdate(Recorder()); }).join();
  EXPECT_GE(wakeups, 1);
  EXPECT_TRUE(scene->NextWakeTime().has_value());
  runner.Step();
  EXPECT_EQ(runs.size(), 1u);

  // Reset so that the last check counts only the wakeups caused by the initialization.
  wakeups = 0;
  InitializePrimary();  // its completion is an event on the SDK thread
  // The wakeup refers to the local counter, so it must be removed before the test returns. The
  // checks above it are EXPECTs, which do not end the test early.
  Platform::MainThreadDispatcher::SetWakeup(nullptr);
  EXPECT_GE(wakeups, 1);
}

}  // namespace
