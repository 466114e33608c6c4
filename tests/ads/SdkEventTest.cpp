#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/SdkEvent.h"

namespace {

using Platform::Ads::SdkEvent;

TEST(SdkEvents, ListenersRunInOrderAndRemovedOnesNoLonger) {
  SdkEvent<int> event;
  std::vector<std::string> calls;
  auto first = event.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
  auto second = event.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Invoke(1);
  first.Reset();
  event.Invoke(2);
  second.Reset();
  event.Invoke(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_EQ(event.ListenerCount(), 0u);

  Platform::Subscription outliving;
  {
    SdkEvent<> gone;
    outliving = gone.AddListener([] {});
  }
  outliving.Reset();  // its event has gone: nothing to remove
}

TEST(SdkEvents, AListenerMayRemoveItselfAndOthersDuringADelivery) {
  SdkEvent<> event;
  std::vector<std::string> calls;
  Platform::Subscription self;
  Platform::Subscription other;
  Platform::Subscription added;
  self = event.AddListener([&] {
    calls.push_back("self");
    self.Reset();
    other.Reset();
    added = event.AddListener([&] { calls.push_back("added"); });
  });
  other = event.AddListener([&] { calls.push_back("other"); });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

TEST(SdkEvents, OnceRemovalReturnsTheListenerIsNotRunningOnAnotherThread) {
  SdkEvent<> event;
  std::atomic<bool> inside{false};
  std::atomic<bool> release{false};
  std::atomic<bool> ranAfterRemoval{false};
  std::atomic<bool> removed{false};
  auto subscription = event.AddListener([&] {
    inside = true;
    while (!release) std::this_thread::yield();
    if (removed) ranAfterRemoval = true;
  });
  std::thread sdk([&] { event.Invoke(); });
  while (!inside) std::this_thread::yield();
  std::thread remover([&] {
    subscription.Reset();
    removed = true;
  });
  release = true;
  remover.join();
  sdk.join();
  EXPECT_TRUE(removed);
  EXPECT_FALSE(ranAfterRemoval);
  event.Invoke();
}

}  // namespace
