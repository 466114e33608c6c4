#include "ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace AppTests {

ProgramRun RunProgram(const Testing::TempFolder& folder, const std::vector<std::string>& words,
                      const std::string& environment, const std::string& stdoutTo) {
  std::string command = "cd '" + folder.Path().string() + "' && " + environment + " '" LW_PROGRAM "'";
  for (const auto& word : words) command += " '" + word + "'";
  command += " >" + stdoutTo + " 2>stderr.txt </dev/null";
  const int status = std::system(command.c_str());
  const bool toFile = stdoutTo == "stdout.txt";
  // The shell reports a program ended by a signal as 128 + the signal.
  ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, toFile ? folder.Read("stdout.txt") : "",
                 folder.Read("stderr.txt")};
  std::filesystem::remove(folder / "stdout.txt");
  std::filesystem::remove(folder / "stderr.txt");
  return run;
}

}  // namespace AppTests
