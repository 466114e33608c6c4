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

// Other logs (the plugin's) follow the console by this name.
TEST(ConsoleLevel, IsNamedAsItWasSet) {
  const struct {
    Level level;
    const char* name;
  } cases[] = {{Level::Info, "info"}, {Level::Warning, "warning"}, {Level::Error, "error"}};
  for (const auto& c : cases) {
    Platform::Log::SetConsoleLevel(c.level);
    EXPECT_STREQ(Platform::Log::ConsoleLevelName(), c.name);
  }
  Platform::Log::SetConsoleEnabled(false);
  EXPECT_STREQ(Platform::Log::ConsoleLevelName(), "off");
  Platform::Log::SetConsoleEnabled(true);
  Platform::Log::SetConsoleLevel(Level::Warning);  // as the test main leaves it
}

}  // namespace
