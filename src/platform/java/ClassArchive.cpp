#include "platform/java/ClassArchive.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/log/Log.h"

extern char** environ;

namespace Platform::Java {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHostJar = "loomwing-host.jar";
constexpr const char* kPluginJar = "loomwing-plugin.jar";
constexpr const char* kTemporaryMark = ".tmp-";
constexpr const char* kFailedMark = ".failed";
// A making younger than this is taken to be still under way; an older leftover was cut off.
constexpr auto kMakingTime = std::chrono::minutes(2);

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

fs::path RealPath(const fs::path& path) {
  std::error_code error;
  auto real = fs::canonical(path, error);
  return error ? fs::path() : real;
}

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// FNV-1a, 64 bits: a stable name for the runtime and jars, not a secret.
class KeyHash {
 public:
  void Add(const std::string& text) {
    for (const char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    Add(std::uint64_t{0});
  }
  void Add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) hash_ = (hash_ ^ ((value >> (8 * i)) & 0xff)) * 1099511628211ull;
  }
  // The file as the VM checks it: its place, size and time.
  void AddFile(const fs::path& file) {
    Add(file.string());
    std::error_code error;
    Add(static_cast<std::uint64_t>(fs::file_size(file, error)));
    Add(static_cast<std::uint64_t>(fs::last_write_time(file, error).time_since_epoch().count()));
  }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool IsRecent(const fs::path& file) {
  std::error_code error;
  const auto changed = fs::last_write_time(file, error);
  return !error && fs::file_time_type::clock::now() - changed < kMakingTime;
}

// Archives of other runtimes or jars, and makings cut off, are no use to anyone any more.
// Returns whether a making of `archive` is under way.
bool TidyAndCheckMaking(const fs::path& archive) {
  const std::string name = archive.filename().string();
  bool making = false;
  std::error_code error;
  for (fs::directory_iterator it(archive.parent_path(), error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (!StartsWith(entry, "loomwing-classes-") || entry == name) continue;
    if (entry.find(kTemporaryMark) != std::string::npos && IsRecent(it->path())) {
      making = making || StartsWith(entry, name + kTemporaryMark);
      continue;
    }
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
  return making;
}

// The making: the runtime's launcher dumps the classes of the list into a temporary file, which
// becomes the archive only once whole; a failure leaves a mark, so it is not tried on every run.
constexpr const char* kMakeScript =
    "if \"$1\" -Xshare:dump -Xlog:disable -XX:+UseSerialGC \"-XX:SharedClassListFile=$5\" "
    "\"-XX:SharedArchiveFile=$2\" -cp \"$6\" >/dev/null; then mv -f -- \"$2\" \"$3\"; "
    "else rm -f -- \"$2\"; : >\"$4\"; fi";

bool Spawn(const std::vector<std::string>& words) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // Nothing of ours is held open by it (a lock, a socket), and a terminal's Ctrl-C or hang-up
  // meant for this run does not cut it off half way.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
#ifdef __GLIBC__
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::vector<char*> argv;
  for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // Not waited for: it may well outlive this run. Its parent becomes init, which reaps it.
  return failed == 0;
}

}  // namespace

ClassArchive::ClassArchive(fs::path programFolder, fs::path dataFolder, fs::path libjvm, std::vector<std::string> classPath)
    : programFolder_(std::move(programFolder)),
      dataFolder_(std::move(dataFolder)),
      libjvm_(std::move(libjvm)),
      classPath_(std::move(classPath)) {}

std::string ClassArchive::Find() const {
  if (auto beside = BesideProgram(); !beside.empty()) return beside;
  const auto made = InDataFolder();
  return !made.empty() && IsFile(made) ? made.string() : std::string();
}

std::string ClassArchive::BesideProgram() const {
  if (programFolder_.empty()) return {};
  const auto folder = programFolder_ / "plugin";
  const auto archive = folder / kArchiveName;
  const auto host = folder / kHostJar;
  const auto plugin = folder / kPluginJar;
  if (!IsFile(archive) || classPath_.size() < 2 || classPath_[0] != host.string() || classPath_[1] != plugin.string()) {
    return {};
  }
  const auto runtime = RealPath(libjvm_);
  if (runtime.empty() || FirstLine(folder / kRuntimeNoteName) != runtime.string()) return {};
  std::error_code error;
  const auto made = fs::last_write_time(archive, error);
  for (const auto& jar : {host, plugin}) {
    const auto changed = fs::last_write_time(jar, error);
    if (error || changed > made) {
      Log::Info("Java bridge: the class archive is older than " + jar.filename().string() + "; it is not used");
      return {};
    }
  }
  return archive.string();
}

std::string ClassArchive::Key() const {
  KeyHash key;
  key.AddFile(RealPath(libjvm_));
  for (const auto& entry : classPath_) key.AddFile(entry);
  return key.Hex();
}

fs::path ClassArchive::InDataFolder() const {
  // The VM reads a ':' in the archive's name as a second archive.
  if (dataFolder_.empty() || libjvm_.empty() || dataFolder_.string().find(':') != std::string::npos) return {};
  return dataFolder_ / kDataSubfolder / ("loomwing-classes-" + Key() + ".jsa");
}

bool ClassArchive::MakeForNextRuns() const {
  const auto archive = InDataFolder();
  const auto classList = programFolder_ / "plugin" / kClassListName;
  const auto launcher = LauncherOf(libjvm_);
  if (archive.empty() || IsFile(archive) || launcher.empty() || !IsFile(classList)) return false;
  const fs::path failed = archive.string() + kFailedMark;
  std::error_code error;
  fs::create_directories(archive.parent_path(), error);
  if (error || IsFile(failed) || TidyAndCheckMaking(archive)) return false;
  std::string classPath;
  for (const auto& entry : classPath_) classPath += (classPath.empty() ? "" : ":") + entry;
  const fs::path temporary = archive.string() + kTemporaryMark + std::to_string(getpid());
  if (!Spawn({"sh", "-c", kMakeScript, "sh", launcher.string(), temporary.string(), archive.string(), failed.string(),
              classList.string(), classPath})) {
    return false;
  }
  Log::Info("Java bridge: making the class archive for the next runs: " + archive.string());
  return true;
}

fs::path ClassArchive::LauncherOf(const fs::path& libjvm) {
  const auto real = RealPath(libjvm);
  if (real.empty()) return {};
  // <home>/lib/<server|client>/libjvm.so
  const auto launcher = real.parent_path().parent_path().parent_path() / "bin" / "java";
  return IsFile(launcher) ? launcher : fs::path();
}

fs::path ClassArchive::RuntimeOf(const fs::path& launcher) {
  const auto real = RealPath(launcher);
  if (real.empty()) return {};
  for (const char* folder : {"lib/server", "lib/client"}) {
    const auto libjvm = real.parent_path().parent_path() / folder / "libjvm.so";
    if (IsFile(libjvm)) return libjvm;
  }
  return {};
}

}  // namespace Platform::Java
