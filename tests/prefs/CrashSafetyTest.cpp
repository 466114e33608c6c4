// A real child process saves over and over and is killed with SIGKILL at random moments; every
// reopen must find the last value before the kill or a value the child finished saving, whole.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "platform/log/LogCapture.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

using Platform::LogCapture;
using Platform::PreferenceStore;
using Platform::Log::Level;
using Testing::TempFolder;

constexpr int kRounds = 200;
constexpr int kMaxKillDelayMicroseconds = 3000;
constexpr int kChildIterationLimit = 100000;  // a child whose parent died stops by itself
constexpr int kSignalTimeoutMilliseconds = 5000;
constexpr std::size_t kValueSize = 8192;  // long enough that a torn write would show
constexpr char kLoaded = 'l';
constexpr char kFirstSaveDone = 's';

struct Written {
  int round = 0;
  int iteration = 0;
  bool operator==(const Written&) const = default;
};

std::string Tag(Written written) {
  return "r" + std::to_string(written.round) + "-i" + std::to_string(written.iteration) + ";";
}

std::string ValueFor(Written written) {
  std::string tag = Tag(written);
  std::string value;
  while (value.size() < kValueSize) value += tag;
  return value;
}

// Both keys go into one save, so a reopen that sees them disagree has seen half a save.
void Put(PreferenceStore& store, Written written) {
  store.SetInt("round", written.round);
  store.SetInt("iteration", written.iteration);
  store.SetString("value", ValueFor(written));
}

void Signal(int fd, char what) { (void)!write(fd, &what, 1); }

[[noreturn]] void RunSavingChild(const std::filesystem::path& file, int round, int signalFd) {
  pid_t parent = getppid();
  PreferenceStore store(file);
  Signal(signalFd, kLoaded);
  for (int iteration = 1; iteration <= kChildIterationLimit && getppid() == parent; ++iteration) {
    Put(store, {round, iteration});
    if (!store.Save()) _exit(3);
    if (iteration == 1) Signal(signalFd, kFirstSaveDone);
  }
  _exit(0);
}

bool AwaitSignal(int fd, char expected) {
  for (;;) {
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, kSignalTimeoutMilliseconds) != 1) return false;
    char got = 0;
    if (read(fd, &got, 1) != 1) return false;
    if (got == expected) return true;
  }
}

class CrashSafetyTest : public testing::Test {
 protected:
  std::filesystem::path File() const { return folder / PreferenceStore::kFileName; }

  // Starts a saving child, waits for it to reach `moment`, lets it run a little longer, kills it.
  void KillChildDuringSaves(int round, char moment, std::chrono::microseconds extra) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      RunSavingChild(File(), round, pipeFds[1]);
    }
    close(pipeFds[1]);
    bool reached = AwaitSignal(pipeFds[0], moment);
    // A real sleep on purpose: the kill must land at an arbitrary point of a real process's work.
    std::this_thread::sleep_for(extra);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    ASSERT_TRUE(reached) << "round " << round << ": the child never signalled '" << moment << "'";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the child ended before the kill, status " << status;
  }

  // The store as the next start of the program sees it.
  Written Reopen(int round) {
    LogCapture capture;
    PreferenceStore store(File());
    EXPECT_EQ(capture.Count(Level::Warning) + capture.Count(Level::Error), 0) << "round " << round;
    Written found{store.GetInt("round", -1), store.GetInt("iteration", -1)};
    EXPECT_EQ(store.GetString("value"), ValueFor(found)) << "round " << round << " found " << Tag(found);
    return found;
  }

  TempFolder folder;
};

TEST_F(CrashSafetyTest, EveryReopenAfterAKillFindsAWholeOldOrNewValue) {
  Written last{0, 0};
  {
    PreferenceStore seed(File());
    Put(seed, last);
    ASSERT_TRUE(seed.Save());
  }
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicroseconds);
  int roundsThatFoundNewValues = 0;

  for (int round = 1; round <= kRounds; ++round) {
    // Half the kills may land before or inside the first save; the other half only after one
    // save is complete, which that save must then have made visible.
    char moment = round % 2 == 0 ? kFirstSaveDone : kLoaded;
    KillChildDuringSaves(round, moment, std::chrono::microseconds(delay(random)));
    if (HasFatalFailure()) return;

    Written found = Reopen(round);
    bool isOld = found == last;
    bool isNew = found.round == round && found.iteration >= 1 && found.iteration <= kChildIterationLimit;
    ASSERT_TRUE(isOld || isNew) << "round " << round << " found " << Tag(found) << ", last was " << Tag(last);
    ASSERT_TRUE(isNew || moment != kFirstSaveDone) << "round " << round << ": a completed save was lost";
    if (isNew) ++roundsThatFoundNewValues;
    last = found;
  }

  EXPECT_GE(roundsThatFoundNewValues, kRounds / 2);
  EXPECT_TRUE(folder.NamesStartingWith(std::string(PreferenceStore::kFileName) + ".corrupt-").empty());
  EXPECT_TRUE(folder.NamesStartingWith(std::string(PreferenceStore::kFileName) + ".tmp-").empty())
      << "reopening removes what a killed save left behind";
}

}  // namespace
