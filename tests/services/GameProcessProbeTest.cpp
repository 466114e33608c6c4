// Whether the game runs on a game folder, read from the real /proc with real processes: a copy
// of sh under the game client's program name stands in for the game, started the ways the
// launcher starts it (its data folder named with -dd, or its XDG default, or a world file kept
// open); only a folder it runs on counts, and another program's process never does.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ProcGameProbe.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A running copy of sh named `program`: it runs `script` with `arguments`, says "ready" once it
// has, and ends when its input closes.
class StubProcess {
 public:
  StubProcess(const fs::path& program, const std::string& script, std::vector<std::string> arguments,
              std::vector<std::string> environment) {
    fs::copy_file("/bin/sh", program, fs::copy_options::overwrite_existing);
    std::vector<std::string> words{program.string(), "-c", script + "; echo ready; read line", "stub"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv, envp;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    int in[2], out[2];
    EXPECT_EQ(pipe(in), 0);
    EXPECT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    char ready[6] = {};
    EXPECT_EQ(read(out[0], ready, 6), 6);  // blocks until the stub has done its part
    close(out[0]);
  }
  ~StubProcess() {
    close(input_);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = 0;
  int input_ = -1;
};

TEST(ProcGameProbe, TheGameCountsOnTheFolderItRunsOnOnly) {
  Testing::TempFolder root;
  const fs::path data = root / "launcher-data";
  const fs::path game = data / "games/com.mojang";
  const fs::path other = root / "other/com.mojang";
  const fs::path xdg = root / "xdg";
  fs::create_directories(game);
  fs::create_directories(other / "minecraftWorlds/w1");
  fs::create_directories(xdg / "mcpelauncher/games/com.mojang");
  root.Write("other/com.mojang/minecraftWorlds/w1/level.dat", "x");
  const struct {
    const char* what;
    const char* program;
    const char* script;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    fs::path folder;
    bool running;
  } cases[] = {
      {"its data folder given with -dd", "mcpelauncher-client", ":", {"-dd", data.string()}, {}, game, true},
      {"its data folder given with --data-dir", "mcpelauncher-client", ":", {"--data-dir", data.string()}, {}, game, true},
      {"another folder than its data folder's", "mcpelauncher-client", ":", {"-dd", data.string()}, {}, other, false},
      {"its XDG data home", "mcpelauncher-client", ":", {}, {"XDG_DATA_HOME=" + xdg.string()},
       xdg / "mcpelauncher/games/com.mojang", true},
      {"a world file held open", "mcpelauncher-client", "exec 3<\"$1\"",
       {(other / "minecraftWorlds/w1/level.dat").string()}, {}, other, true},
      {"another program with the same words", "mcpelauncher-ui-qt", ":", {"-dd", data.string()}, {}, game, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StubProcess stub(root / c.program, c.script, c.arguments, c.environment);
    const auto found = Platform::ProcGameProbe().RunningOn(c.folder);
    EXPECT_EQ(found.has_value(), c.running);
    if (found) {
      EXPECT_EQ(found->pid, stub.Pid());
      EXPECT_EQ(found->program, "mcpelauncher-client");
    }
  }
  // Once it has ended, nothing runs there.
  EXPECT_FALSE(Platform::ProcGameProbe().RunningOn(game));
}

// A process that ends while it is looked at fails the reads of its files (ESRCH); a folder in
// their place fails them the same way (EISDIR).
TEST(ProcGameProbe, AProcessWhoseFilesCannotBeReadIsNotTheGame) {
  Testing::TempFolder proc;
  fs::create_directories(proc.Path() / "4242" / "cmdline");
  fs::create_directories(proc.Path() / "4242" / "comm");
  fs::create_directories(proc.Path() / "4242" / "environ");
  EXPECT_FALSE(Platform::ProcGameProbe(proc.Path()).RunningOn(proc.Path() / "com.mojang"));
}

}  // namespace
