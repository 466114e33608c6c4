#include <gtest/gtest.h>

#include <thread>

#include "platform/log/LogCapture.h"
#include "support/ExpectLog.h"

namespace {

using Platform::LogCapture;
using Platform::Log::Level;

TEST(LogCapture, SeesLinesOfEveryLevelFromAnyThread) {
  Testing::ExpectLog expected1{Platform::Log::Level::Warning, "careful"};
  Testing::ExpectLog expected2{Platform::Log::Level::Error, "from a worker"};
  LogCapture capture;
  Platform::Log::Info("Registered: a");
  Platform::Log::Warning("careful");
  std::thread([] { Platform::Log::Error("from a worker"); }).join();

  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_EQ(capture.Count(Level::Info), 1);
  EXPECT_EQ(capture.Count(Level::Warning), 1);
  EXPECT_EQ(capture.Count(Level::Error), 1);
  EXPECT_EQ(capture.CountStartingWith("Registered: "), 1);
  EXPECT_TRUE(capture.Contains("worker"));
}

TEST(LogCapture, StopsListeningWhenGone) {
  LogCapture outer;
  {
    LogCapture inner;
    Platform::Log::Info("both");
  }
  Platform::Log::Info("outer only");
  EXPECT_EQ(outer.Lines().size(), 2u);
}

}  // namespace
