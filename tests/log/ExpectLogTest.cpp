// What an ExpectLog declaration covers: lines of its level that contain its text, while it lives.
#include <gtest/gtest.h>

#include <thread>

#include "support/ExpectLog.h"

namespace {

using Platform::Log::Level;
using Testing::ExpectLog;

TEST(ExpectLog, CoversLinesOfItsLevelThatContainItsTextWhileItLives) {
  struct Case {
    Level level;
    const char* line;
    bool covered;
  };
  const Case cases[] = {
      {Level::Error, "Add-on not staged: disk full", true},
      {Level::Error, "add-on not staged: disk full", false},  // the text as it stands
      {Level::Warning, "Add-on not staged: disk full", false},
      {Level::Error, "Add-on staged", false},
  };
  ExpectLog declared{Level::Error, "Add-on not staged"};
  for (const auto& c : cases) EXPECT_EQ(ExpectLog::Covers(c.level, c.line), c.covered) << c.line;
  {
    ExpectLog inner{Level::Warning, "careful"};
    EXPECT_TRUE(ExpectLog::Covers(Level::Warning, "be careful"));
  }
  EXPECT_FALSE(ExpectLog::Covers(Level::Warning, "be careful"));
}

TEST(ExpectLog, IsSeenOnceALineItCoversIsWrittenOnAnyThread) {
  ExpectLog declared{Level::Error, "from a worker"};
  EXPECT_FALSE(declared.Seen());
  Platform::Log::Error("a line from a worker");
  EXPECT_TRUE(declared.Seen());
  ExpectLog other{Level::Warning, "late"};
  std::thread([] { Platform::Log::Warning("late line"); }).join();
  EXPECT_TRUE(other.Seen());
}

}  // namespace
