#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/Check.h"
#include "platform/scene/Event.h"
#include "platform/scene/SubscriptionList.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "support/ExpectLog.h"
#include "support/SceneFixture.h"

namespace {

using Platform::MainThreadDispatcher;

class Dispatcher : public ::testing::Test, public Testing::SceneFixture {};

TEST_F(Dispatcher, PostsFromAnyThreadRunOnTheMainThreadOnAComingFrame) {
  std::atomic<bool> ranOnMain{false};
  std::atomic<int> wakeups{0};
  MainThreadDispatcher::SetWakeup([&] { ++wakeups; });
  std::thread([&] { MainThreadDispatcher::Post([&] { ranOnMain = Platform::MainThread::IsCurrent(); }); }).join();
  MainThreadDispatcher::SetWakeup(nullptr);
  EXPECT_FALSE(ranOnMain);
  EXPECT_EQ(wakeups, 1);
  EXPECT_TRUE(scene->NextWakeTime().has_value());
  runner.Step();
  EXPECT_TRUE(ranOnMain);
}

// A window replaces its wakeup as it closes: a wakeup still running on a worker afterwards
// would wake a window that is gone.
TEST_F(Dispatcher, AReplacedWakeupIsNoLongerRunningOnAnyThread) {
  std::atomic<bool> entered{false}, release{false}, replaced{false};
  MainThreadDispatcher::SetWakeup([&] {
    entered = true;
    while (!release) std::this_thread::yield();
  });
  std::thread poster([] { MainThreadDispatcher::Post([] {}); });
  while (!entered) std::this_thread::yield();
  std::thread replacer([&] {
    MainThreadDispatcher::SetWakeup(nullptr);
    replaced = true;
  });
  for (int spin = 0; spin < 100000 && !replaced; ++spin) std::this_thread::yield();
  EXPECT_FALSE(replaced) << "the wakeup was replaced while it still ran";
  release = true;
  poster.join();
  replacer.join();
  EXPECT_TRUE(replaced);
  runner.Step();
}

TEST_F(Dispatcher, APostMadeWhileRunningWaitsForTheNextFrame) {
  std::vector<int> order;
  MainThreadDispatcher::Post([&] {
    order.push_back(1);
    MainThreadDispatcher::Post([&] { order.push_back(3); });
  });
  MainThreadDispatcher::Post([&] { order.push_back(2); });
  runner.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  runner.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(Dispatcher, MainThreadOnlyCodeCalledFromAnotherThreadFailsItsCheck) {
  Testing::ExpectLog expected{Platform::Log::Level::Error,
                              "Check failed: Touching a widget must run on the main thread"};
  std::vector<std::string> failures;
  auto previous = Platform::SetCheckFailureHandler([&](std::string_view m) { failures.emplace_back(m); });
  std::thread([] { Platform::MainThread::Check("Touching a widget"); }).join();
  Platform::MainThread::Check("Touching a widget");
  Platform::SetCheckFailureHandler(previous);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Touching a widget must run on the main thread"), std::string::npos);
}

TEST(EventListeners, RemovingAndAddingDuringADispatchIsSafe) {
  Platform::Event<int> event;
  std::vector<std::string> calls;
  Platform::Subscription second;
  Platform::SubscriptionList added;
  auto first = event.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    second.Reset();
    added.Add(event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); }));
  });
  second = event.AddListener([&](int) { calls.push_back("second"); });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
  event.RemoveAllListeners();
  event.Invoke(3);
  EXPECT_EQ(calls.size(), 3u);
}

TEST(EventListeners, ASubscriptionRemovesItsListenerWhenItGoesUnlessReleased) {
  Platform::Event<> event;
  int heard = 0;
  {
    auto scoped = event.AddListener([&] { ++heard; });
    auto kept = event.AddListener([&] { heard += 10; });
    kept.Release();
    event.Invoke();
  }
  event.Invoke();
  EXPECT_EQ(heard, 11 + 10);
  EXPECT_EQ(event.ListenerCount(), 1u);

  // Moved, it holds its listener once; assigned over, the one it held goes.
  auto first = event.AddListener([&] { heard += 100; });
  Platform::Subscription moved = std::move(first);
  EXPECT_FALSE(first);
  first.Reset();
  EXPECT_EQ(event.ListenerCount(), 2u);
  moved = event.AddListener([&] { heard += 1000; });
  heard = 0;
  event.Invoke();
  EXPECT_EQ(heard, 10 + 1000);
}

TEST(EventListeners, ASubscriptionMayOutliveItsEvent) {
  Platform::Subscription outliving;
  {
    Platform::Event<> event;
    outliving = event.AddListener([] {});
  }
  outliving.Reset();
  EXPECT_FALSE(outliving);
}

}  // namespace
