// The desktop's system opener with a real child process: a file xdg-open cannot open, or an
// xdg-open that cannot be started, reaches the failure callback on the main thread with the
// reason in the opener's words.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/services/SystemOpener.h"
#include "support/ExpectLog.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace {

class DesktopOpenerFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::MainThreadDispatcher::Clear();
    Platform::MainThreadDispatcher::SetWakeup([this] {
      std::lock_guard lock(mutex);
      posted = true;
      wake.notify_all();
    });
  }
  void TearDown() override {
    Platform::MainThreadDispatcher::SetWakeup({});
    Platform::MainThreadDispatcher::Clear();
  }
  // An xdg-open on PATH that ends with `status`.
  void FakeXdgOpen(int status) {
    bin.Write("xdg-open", "#!/bin/sh\nexit " + std::to_string(status) + "\n");
    std::filesystem::permissions(bin.Path() / "xdg-open", std::filesystem::perms::owner_all);
  }
  // Waits (bounded) for the opener's thread to post its report, then runs it here.
  void RunReport() {
    std::unique_lock lock(mutex);
    wake.wait_for(lock, std::chrono::seconds(20), [this] { return posted; });
    lock.unlock();
    Platform::MainThreadDispatcher::RunPending();
  }

  Testing::TempFolder bin;
  std::mutex mutex;
  std::condition_variable wake;
  bool posted = false;
};

TEST_F(DesktopOpenerFailure, TheOpenersFailureReachesTheCallbackOnTheMainThread) {
  const struct {
    int status;
    const char* reason;
  } cases[] = {{4, "the system opener has no app that opens this file"},
               {3, "the system opener xdg-open lacks a tool it needs to open the file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    FakeXdgOpen(c.status);
    Testing::ScopedEnv path("PATH", bin.Path().string().c_str());
    Testing::ExpectLog expected{Platform::Log::Level::Warning, c.reason};
    posted = false;
    std::optional<std::string> reported;
    Platform::DesktopOpener().OpenFile("/tmp/loomwing-test.mcpack", [&](const std::string& reason) { reported = reason; });
    RunReport();
    EXPECT_EQ(reported, c.reason);
  }
}

TEST_F(DesktopOpenerFailure, AnOpenerThatCannotStartIsReportedAtOnce) {
  Testing::ScopedEnv path("PATH", bin.Path().string().c_str());  // no xdg-open there
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "cannot start xdg-open"};
  std::optional<std::string> reported;
  Platform::DesktopOpener().OpenFile("/tmp/loomwing-test.mcpack", [&](const std::string& reason) { reported = reason; });
  ASSERT_TRUE(reported.has_value());
  EXPECT_EQ(reported->rfind("the system opener xdg-open cannot be started", 0), 0u) << *reported;
}

// A web address fails the same ways, so a link the device cannot open can say so.
TEST_F(DesktopOpenerFailure, AnAddressThatCannotBeOpenedReachesItsCallbackToo) {
  FakeXdgOpen(4);
  Testing::ScopedEnv path("PATH", bin.Path().string().c_str());
  {
    Testing::ExpectLog expected{Platform::Log::Level::Warning, "the system opener has no app that opens this file"};
    std::optional<std::string> reported;
    Platform::DesktopOpener().OpenUrl("https://example.org/policy", [&](const std::string& reason) { reported = reason; });
    RunReport();
    EXPECT_EQ(reported, "the system opener has no app that opens this file");
  }
  Testing::ExpectLog refused{Platform::Log::Level::Warning, "refused an address that is not http, https or mailto"};
  std::optional<std::string> reported;
  Platform::DesktopOpener().OpenUrl("javascript:alert(1)", [&](const std::string& reason) { reported = reason; });
  EXPECT_TRUE(reported.has_value()) << "refused at once";
}

}  // namespace
