#include <gmock/gmock.h>

#include <thread>

#include "java/JavaTestSupport.h"

namespace JavaTests {
namespace {

using namespace Platform::Java;
using testing::StartsWith;

class JavaThreadTest : public JavaTest {};

TEST_F(JavaThreadTest, ASecondThreadIsAttachedForItsCallsAndDetachedWhenItEnds) {
  std::string threadName;
  std::string echoed;
  std::thread worker([&] {
    threadName = CallStaticString(kGreeter, "CurrentThreadName");
    echoed = CallStaticString(kGreeter, "Echo", "from a worker");
  });
  worker.join();
  EXPECT_THAT(threadName, StartsWith("loomwing-native-"));
  EXPECT_EQ(echoed, "from a worker");
  EXPECT_FALSE(CallStaticBool(kGreeter, "IsThreadAlive", threadName));
}

TEST_F(JavaThreadTest, ObjectsMadeOnOneThreadAreUsableOnAnother) {
  JavaObject greeter = JavaObject::New(kGreeter);
  std::string greeting;
  std::thread worker([&] {
    greeting = greeter.CallString("greet", "worker");
    JavaObject copy = greeter;  // copied and released on the worker
  });
  worker.join();
  EXPECT_EQ(greeting, "hello, worker");
}

TEST_F(JavaThreadTest, ManyThreadsCallAtOnce) {
  constexpr int kThreads = 8;
  constexpr int kCalls = 50;
  std::vector<int> correct(kThreads, 0);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([t, &correct] {
      for (int i = 0; i < kCalls; ++i) {
        const std::string text = std::to_string(t) + ":" + std::to_string(i);
        if (CallStaticString(kGreeter, "Echo", text) == text) ++correct[t];
      }
    });
  }
  for (auto& worker : workers) worker.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(correct[t], kCalls) << "thread " << t;
}

TEST_F(JavaThreadTest, JavaExceptionsStayOnTheThreadThatMetThem) {
  std::string error;
  std::thread worker([&] {
    try {
      CallStaticVoid(kGreeter, "Fail", "worker failure");
    } catch (const JavaException& e) {
      error = e.what();
    }
  });
  worker.join();
  EXPECT_EQ(error, "java.lang.IllegalStateException: worker failure");
  EXPECT_EQ(CallStaticString(kGreeter, "Echo", "main"), "main");
}

}  // namespace
}  // namespace JavaTests
