#pragma once
// The built program run for real, as a player's shell runs it, in a test's folder.
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace AppTests {

struct ProgramRun {
  int code;  // the exit status; 128 + the signal when a signal ended it
  std::string out;
  std::string err;
};

// Runs the program in `folder` with these words (test constants, quoted for the shell) after
// `environment` (words of env(1) or assignments, for the shell), standard input empty. Standard
// output goes to `stdoutTo` ("stdout.txt" is read back into the run's out).
ProgramRun RunProgram(const Testing::TempFolder& folder, const std::vector<std::string>& words,
                      const std::string& environment = "", const std::string& stdoutTo = "stdout.txt");

}  // namespace AppTests
