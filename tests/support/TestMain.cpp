// Shared main of every test executable: quiet console, GoogleTest/GoogleMock, and the log rule:
// a warning or error line that no live Testing::ExpectLog declares fails the test during which
// it was written, whichever thread wrote it. A line written while no test runs (a suite's set-up
// or tear-down, a thread still busy after its test ended, static destruction at exit) fails the
// suite, or the program, and names the test that ended last. And the user data rule: a test that
// writes into the user's own data folder (Testing::UserDataGuard stands in for it) fails.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/log/LogListener.h"
#include "support/ExpectLog.h"
#include "support/UserDataGuard.h"

namespace {

using Platform::Log::Level;

struct UnexpectedLine {
  Level level;
  std::string text;
  bool onTestThread;
  std::string after;  // the test that ended last, for a line written while none ran
};

constexpr const char* kHowToDeclare =
    "declare a line the test provokes on purpose with Testing::ExpectLog (tests/support/ExpectLog.h)";

// Never destroyed: lines written during static destruction still reach it.
class LogRule {
 public:
  static LogRule& Instance() {
    static auto* rule = new LogRule;
    return *rule;
  }

  void OnLine(Level level, std::string_view text) {
    if (level == Level::Info || Testing::ExpectLog::Covers(level, text)) return;
    std::lock_guard lock(mutex_);
    UnexpectedLine line{level, std::string(text), std::this_thread::get_id() == testThread_, LastEnded()};
    if (programEnded_) {
      ReportAtExit(line);
    } else if (inTest_) {
      duringTest_.push_back(std::move(line));
    } else {
      betweenTests_.push_back(std::move(line));
    }
  }

  void TestStarted(std::string name) {
    std::lock_guard lock(mutex_);
    inTest_ = true;
    current_ = std::move(name);
  }
  std::vector<UnexpectedLine> TestEnded() {
    std::lock_guard lock(mutex_);
    inTest_ = false;
    lastEnded_ = current_;
    return std::exchange(duringTest_, {});
  }
  std::vector<UnexpectedLine> TakeBetweenTests() {
    std::lock_guard lock(mutex_);
    return std::exchange(betweenTests_, {});
  }
  // From here on GoogleTest reports nothing more; lines not yet reported are reported here.
  void ProgramEnded() {
    std::lock_guard lock(mutex_);
    programEnded_ = true;
    for (auto& line : std::exchange(betweenTests_, {})) ReportAtExit(line);
  }
  bool FailedAtExit() {
    std::lock_guard lock(mutex_);
    return failedAtExit_;
  }

  static std::string Describe(const UnexpectedLine& line) {
    std::ostringstream text;
    text << (line.level == Level::Error ? "error" : "warning") << " \"" << line.text << "\""
         << (line.onTestThread ? "" : " (from another thread)");
    return text.str();
  }

 private:
  // Too late for GoogleTest: say so on the console, and the exit handler fails the exit status.
  void ReportAtExit(const UnexpectedLine& line) {
    std::fprintf(stderr, "Unexpected log line at program exit, after %s: %s; %s\n", line.after.c_str(),
                 Describe(line).c_str(), kHowToDeclare);
    failedAtExit_ = true;
  }
  std::string LastEnded() const { return lastEnded_.empty() ? "no test (before the first)" : lastEnded_; }

  std::mutex mutex_;
  std::thread::id testThread_ = std::this_thread::get_id();
  bool inTest_ = false;
  bool programEnded_ = false;
  bool failedAtExit_ = false;
  std::string current_;
  std::string lastEnded_;
  std::vector<UnexpectedLine> duringTest_;
  std::vector<UnexpectedLine> betweenTests_;
};

class LogRuleListener : public testing::EmptyTestEventListener {
 public:
  explicit LogRuleListener(Testing::UserDataGuard& userData) : userData_(userData) {}

 private:
  void OnTestStart(const testing::TestInfo& test) override {
    LogRule::Instance().TestStarted(std::string(test.test_suite_name()) + "." + test.name());
  }
  void OnTestEnd(const testing::TestInfo&) override {
    for (auto& line : LogRule::Instance().TestEnded()) {
      ADD_FAILURE() << "Unexpected log line: " << LogRule::Describe(line) << "; " << kHowToDeclare;
    }
    if (auto written = userData_.TakeWritten(); !written.empty()) {
      ADD_FAILURE() << "The test wrote into the user's own data folder (" << written
                    << "); give what it starts a data folder of its own (Platform::DataFolder::SetOverride, "
                       "SessionOptions::dataFolder or --data-dir)";
    }
  }
  // Not at the next test's start, which would blame that test: GoogleTest gives failures added
  // here to the suite (or, after the last suite, to the program).
  void OnTestSuiteEnd(const testing::TestSuite&) override { ReportBetweenTests(); }
  void OnTestIterationEnd(const testing::UnitTest&, int) override { ReportBetweenTests(); }

  void ReportBetweenTests() {
    for (auto& line : LogRule::Instance().TakeBetweenTests()) {
      ADD_FAILURE() << "Unexpected log line while no test ran, after " << line.after << ": "
                    << LogRule::Describe(line) << "; " << kHowToDeclare;
    }
  }

  Testing::UserDataGuard& userData_;
};

void FailIfLoggedAtExit() {
  if (LogRule::Instance().FailedAtExit()) std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  // Registered first, so it runs after the destructors of everything made later.
  std::atexit(FailIfLoggedAtExit);
  Platform::Log::SetConsoleLevel(Platform::Log::Level::Warning);
  LogRule::Instance();
  // Lives until the process ends (never destroyed), so lines of static destruction are seen.
  static auto* listener =
      new Platform::LogListener([](Level level, std::string_view text) { LogRule::Instance().OnLine(level, text); });
  (void)listener;

  // Before any test, and so before anything the tests start resolves its data folder.
  Testing::UserDataGuard userData;
  testing::InitGoogleMock(&argc, argv);
  // Last in the list: GoogleTest tells of the end of a test in reverse order, so this one adds
  // its failures before the printer and the report writer hear of the end.
  testing::UnitTest::GetInstance()->listeners().Append(new LogRuleListener(userData));
  int result = RUN_ALL_TESTS();
  LogRule::Instance().ProgramEnded();
  return result;
}
