#include "RunningProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace AppTests {

RunningProgram::RunningProgram(const std::string& folder, const std::vector<std::string>& words,
                               const std::vector<std::string>& environment) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
  env.insert(env.end(), environment.begin(), environment.end());
  std::vector<std::string> argv{LW_PROGRAM};
  argv.insert(argv.end(), words.begin(), words.end());
  // Made before the fork: the child of a process with threads (this one runs a Java VM) may
  // only make async-signal-safe calls until it execs.
  std::vector<char*> args, vars;
  for (auto& word : argv) args.push_back(word.data());
  args.push_back(nullptr);
  for (auto& var : env) vars.push_back(var.data());
  vars.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    if (chdir(folder.c_str()) != 0) _exit(127);
    execve(LW_PROGRAM, args.data(), vars.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  outputFd_ = pipeEnds[0];
}

RunningProgram::~RunningProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (outputFd_ >= 0) close(outputFd_);
}

bool RunningProgram::AwaitLine(const std::string& text, std::chrono::milliseconds bound) {
  const auto giveUpAt = std::chrono::steady_clock::now() + bound;
  for (;;) {
    const auto found = output_.find(text, searchedUpTo_);
    if (found != std::string::npos) {
      searchedUpTo_ = found + text.size();
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUpAt - std::chrono::steady_clock::now());
    if (left.count() <= 0 || outputFd_ < 0) return false;
    pollfd ready{outputFd_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t count = read(outputFd_, buffer, sizeof buffer);
    if (count <= 0) return false;  // it ended
    output_.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace AppTests
