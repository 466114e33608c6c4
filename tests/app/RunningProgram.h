#pragma once
// The built program started for real and left running, its log read as it comes: for tests of
// what a second start does while the first one runs.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace AppTests {

class RunningProgram {
 public:
  // Starts the program in `folder` with these words and extra environment ("NAME=value").
  RunningProgram(const std::string& folder, const std::vector<std::string>& words,
                 const std::vector<std::string>& environment);
  // Ends it (SIGTERM) if it still runs.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Reads its output until a line holds `text` (true), it ends, or `bound` passes (false).
  bool AwaitLine(const std::string& text, std::chrono::milliseconds bound = std::chrono::seconds(20));
  // Everything it printed so far.
  const std::string& Output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int outputFd_ = -1;
  std::string output_;
  std::size_t searchedUpTo_ = 0;
};

}  // namespace AppTests
