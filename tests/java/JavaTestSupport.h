#pragma once
// Shared set-up of the Java bridge tests: one VM per test program, with the test classes on its
// class path, and a recorder for proxy calls that arrive on other threads.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/java/Java.h"
#include "platform/scene/MainThread.h"

namespace JavaTests {

inline constexpr const char* kGreeter = "com.loomwing.test.Greeter";
inline constexpr const char* kCaller = "com.loomwing.test.CallbackCaller";
inline constexpr const char* kCallback = "com.loomwing.test.TestCallback";
inline constexpr const char* kMarkerProperty = "loomwing.test.marker";

// Configures the VM once, before any test makes the first Java call.
void UseTestVm();

class JavaTest : public testing::Test {
 protected:
  void SetUp() override {
    UseTestVm();
    Platform::MainThread::Adopt();
  }
};

struct ProxyCall {
  std::string method;
  std::vector<std::string> args;
  bool onMainThread = false;
  std::thread::id thread;
};

// Records the calls a proxy's handler receives, from whichever thread they come.
class CallRecorder {
 public:
  Platform::Java::ProxyHandler Handler() {
    return [this](const std::string& method, const std::vector<std::string>& args) {
      std::lock_guard lock(mutex_);
      calls_.push_back(
          ProxyCall{method, args, Platform::MainThread::IsCurrent(), std::this_thread::get_id()});
      arrived_.notify_all();
    };
  }

  // Waits for `count` calls from a real thread, bounded so a lost call fails instead of hanging.
  bool WaitFor(std::size_t count) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::seconds(20),
                             [&] { return calls_.size() >= count; });
  }

  std::vector<ProxyCall> Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<ProxyCall> calls_;
};

}  // namespace JavaTests
