#include "platform/java/JavaVm.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/java/ClassArchive.h"
#include "platform/java/JavaException.h"
#include "platform/java/JniClasses.h"
#include "platform/java/JniHost.h"
#include "platform/java/JniThreadEnv.h"
#include "platform/java/JniVm.h"
#ifndef __ANDROID__
#include "platform/java/JvmLocations.h"
#endif
#include "platform/log/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/ProgramFiles.h"
#include "platform/scene/Check.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace Platform::Java {
namespace {

constexpr char kClassPathSeparator = ':';
constexpr const char* kFixedOptions[] = {"-Xrs",
                                         "-Xss1m",
                                         "-Xmx256m",
                                         "-Xmn4m",
                                         "-XX:+UseSerialGC",
                                         "-XX:TieredStopAtLevel=1",
                                         "-XX:-UsePerfData",
                                         "-Xshare:auto",
                                         "-XX:+DisableAttachMechanism"};
// The VM's report of a fatal error, in the data folder.
constexpr const char* kFatalErrorReport = "hs_err_pid%p.log";
// The jars beside the program, in plugin/.
constexpr const char* kHostJar = "loomwing-host.jar";
constexpr const char* kPluginJar = "loomwing-plugin.jar";

struct VmState {
  std::mutex mutex;
  // Told of every change below.
  std::condition_variable changed;
  JavaVmOptions options;
  std::vector<std::string> startedClassPath;
  std::optional<JavaException> startFailure;
  // A thread is making the VM (without the mutex held, so the program's end can wait for it).
  bool creating = false;
  // Background start: whether its thread runs, and what waits for it on the main thread.
  bool startingInBackground = false;
  std::vector<std::function<void()>> waiting;
  // The program is ending: no start begins any more.
  bool exiting = false;
  // When this process began to make its VM, for telling its own fatal-error report from an
  // older one of a process that had the same number.
  std::optional<std::filesystem::file_time_type> creationBegan;
  // The test seam's holds, let go as the process exits.
  bool holdsReleased = false;
};

// Never destroyed: Java threads may still call in while the process exits.
VmState& State() {
  static auto* state = new VmState;
  return *state;
}

// The error_code overload keeps an unreadable path from throwing; it simply counts as no file.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// $variable if it names a file, else plugin/<fileName> among the program's files if that exists.
std::string FindJar(const char* variable, const char* fileName) {
  // A variable that is set but does not name a file is passed over, and the search goes on in the
  // program's folder.
  if (const char* fromEnv = std::getenv(variable); fromEnv && *fromEnv && IsFile(fromEnv)) {
    return fromEnv;
  }
  const auto folder = ProgramFiles::Folder();
  if (!folder.empty() && IsFile(folder / "plugin" / fileName)) {
    return (folder / "plugin" / fileName).string();
  }
  return {};
}

// Configured entries replace the plugin jar, they do not add to it: with "/a.jar" configured the
// result is the host jar and "/a.jar". A missing plugin jar is only logged, so the VM can still
// start with the host jar alone.
std::vector<std::string> ClassPathFor(const JavaVmOptions& options) {
  std::vector<std::string> entries{JavaVm::HostJar()};
  if (!options.classPath.empty()) {
    entries.insert(entries.end(), options.classPath.begin(), options.classPath.end());
  } else if (auto plugin = JavaVm::DefaultPluginJar(); !plugin.empty()) {
    entries.push_back(plugin);
  } else {
    Log::Warning(
        "Java bridge: no plugin jar found (set LOOMWING_PLUGIN_JAR or place "
        "plugin/loomwing-plugin.jar beside the program)");
  }
  return entries;
}

// A separator inside an entry would split it into other entries than the one named.
std::string JoinClassPath(const std::vector<std::string>& entries) {
  std::string joined;
  for (const auto& entry : entries) {
    if (entry.empty()) continue;
    if (entry.find(kClassPathSeparator) != std::string::npos) {
      Log::Error("Java bridge: class path entry skipped, it contains '" +
                 std::string(1, kClassPathSeparator) + "': " + entry);
      continue;
    }
    if (!joined.empty()) joined += kClassPathSeparator;
    joined += entry;
  }
  return joined;
}

// The VM writes its report of a fatal error where it is told, else into the current folder (a
// player's home or desktop): into the data folder, which must exist for that.
std::vector<std::string> ReportOptions() {
  const auto folder = DataFolder::Path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return {};
  return {"-XX:ErrorFile=" + (folder / kFatalErrorReport).string(),
          "-XX:ReplayDataFile=" + (folder / "replay_pid%p.log").string()};
}

std::vector<std::string> VmOptionsFor(const JavaVmOptions& options, const std::vector<std::string>& classPath,
                                      const std::string& archive) {
  std::vector<std::string> vmOptions{"-Djava.class.path=" + JoinClassPath(classPath)};
  vmOptions.insert(vmOptions.end(), std::begin(kFixedOptions), std::end(kFixedOptions));
  for (auto& option : ReportOptions()) vmOptions.push_back(std::move(option));
  if (!archive.empty()) vmOptions.push_back("-XX:SharedArchiveFile=" + archive);
  for (const auto& [key, value] : options.properties) {
    if (key.empty() || key.find('=') != std::string::npos || key == "java.class.path") {
      Log::Error("Java bridge: system property skipped, its name is not usable: " + key);
      continue;
    }
    vmOptions.push_back("-D" + key + "=" + value);
  }
  return vmOptions;
}

void ReleaseHolds() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.holdsReleased = true;
  state.changed.notify_all();
}

// Test seam: with LOOMWING_HOLD_JAVA_START naming `step`, the start waits there until the program
// begins to end (AwaitStartBeforeExit, or exit() itself), so a test can end a run at that point of
// the start.
void HoldAt(const char* step) {
  static const std::string held = [] {
    const char* value = std::getenv("LOOMWING_HOLD_JAVA_START");
    return std::string(value ? value : "");
  }();
  if (held != step) return;
  static std::once_flag atExit;
  std::call_once(atExit, [] { std::atexit(ReleaseHolds); });
  auto& state = State();
  std::unique_lock lock(state.mutex);
  state.changed.wait(lock, [&state] { return state.exiting || state.holdsReleased; });
}

struct Creation {
  JavaVM* vm = nullptr;
  bool created = false;
  std::vector<std::string> classPath;
  std::string archiveFile;
  std::optional<ClassArchive> archive;
  std::string error;
};

Creation CreateVm(const JavaVmOptions& options) {
  Creation creation;
  creation.classPath = ClassPathFor(options);
  HoldAt("open-library");
  const ClassArchive& archive = creation.archive.emplace(ProgramFiles::Folder(), DataFolder::Path(),
                                                         Jni::JniHost::RuntimeLibrary(), creation.classPath);
  creation.archiveFile = archive.Find();
  const auto vmOptions = VmOptionsFor(options, creation.classPath, creation.archiveFile);
  HoldAt("create-vm");
  creation.vm = Jni::JniHost::ObtainVm(vmOptions, creation.created, creation.error);
  return creation;
}

}  // namespace

// A start asked for in the background before the program began to end is made whole (the end
// waits for it), so it never matters how soon its thread got going.
void JavaVm::StartAndWarmUp(const std::function<void()>& warmUp) {
  try {
    StartVm(true);
  } catch (const JavaException&) {
    return;  // logged by Start; kept for every later call
  }
  HoldAt("warm-up");
  try {
    if (warmUp) warmUp();
  } catch (const std::exception& error) {
    // Nothing escapes the thread: the work fails again, and is reported, where it is really done.
    Log::Error(std::string("Java bridge: warm-up failed: ") + error.what());
  }
  HoldAt("report");
}

namespace {

void FinishBackgroundStart() {
  auto& state = State();
  std::vector<std::function<void()>> waiting;
  {
    std::lock_guard lock(state.mutex);
    state.startingInBackground = false;
    waiting.swap(state.waiting);
    state.changed.notify_all();
  }
  for (auto& action : waiting) MainThreadDispatcher::Post(std::move(action));
}

}  // namespace

void JavaVm::Configure(JavaVmOptions options) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  LW_CHECK(Jni::JniVm::IfRunning() == nullptr && !state.startFailure && !state.creating,
           "JavaVm::Configure must come before the first Java call: the class path is fixed once "
           "the VM runs");
  state.options = std::move(options);
}

bool JavaVm::ConfigureIfNotStarted(JavaVmOptions options) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (Jni::JniVm::IfRunning() != nullptr || state.startFailure || state.startingInBackground || state.creating) {
    return false;
  }
  state.options = std::move(options);
  return true;
}

void JavaVm::Start() { StartVm(false); }

void JavaVm::StartVm(bool askedBeforeTheEnd) {
  if (IsStarted()) return;
  auto& state = State();
  std::unique_lock lock(state.mutex);
  // One start at a time: a second caller waits for the first one's outcome.
  state.changed.wait(lock, [&state] { return !state.creating; });
  if (IsStarted()) return;
  if (state.startFailure) throw *state.startFailure;
  if (state.exiting && !askedBeforeTheEnd) {
    Log::Info("Java bridge: the program is ending; the Java VM is not started");
    throw JavaException("java.lang.IllegalStateException", "the program is ending: the Java VM is not started any more");
  }
  state.creating = true;
  state.creationBegan = std::filesystem::file_time_type::clock::now();
  const JavaVmOptions options = state.options;
  lock.unlock();
  Creation creation;
  try {
    creation = CreateVm(options);
  } catch (...) {
    lock.lock();
    state.creating = false;
    state.changed.notify_all();
    throw;
  }
  // The outcome is in place before a waiting caller sees that the making is over.
  lock.lock();
  state.creating = false;
  state.changed.notify_all();
  if (creation.vm == nullptr) {
    state.startFailure = JavaException("java.lang.InternalError", "could not start the Java VM: " + creation.error);
    Log::Error("Java bridge: " + std::string(state.startFailure->what()));
    throw *state.startFailure;
  }
  // Making the VM attached this thread; like every thread we attach, detach it as it ends.
  if (creation.created) Jni::JniThreadEnv::DetachAtThreadExit(*creation.vm);
  state.startedClassPath = std::move(creation.classPath);
  Jni::JniVm::Set(*creation.vm);
  lock.unlock();
  Log::Info("Java VM running; class path: " + JoinClassPath(state.startedClassPath) +
            (creation.archiveFile.empty() ? "; no class archive" : "; class archive: " + creation.archiveFile));
  if (creation.created && creation.archiveFile.empty()) creation.archive->MakeForNextRuns();
}

bool JavaVm::AwaitStartBeforeExit(std::chrono::milliseconds bound) {
  auto& state = State();
  std::unique_lock lock(state.mutex);
  state.exiting = true;
  state.changed.notify_all();
  return state.changed.wait_for(lock, bound,
                                [&state] { return !state.creating && !state.startingInBackground; });
}

std::filesystem::path JavaVm::FatalErrorReport() {
  auto& state = State();
  std::optional<std::filesystem::file_time_type> began;
  {
    std::lock_guard lock(state.mutex);
    began = state.creationBegan;
  }
  if (!began) return {};
  std::string name = kFatalErrorReport;
  name.replace(name.find("%p"), 2, std::to_string(getpid()));
  const auto report = DataFolder::Path() / name;
  std::error_code error;
  const auto written = std::filesystem::last_write_time(report, error);
  // A report of an earlier process that had the same number is not this one's.
  if (error || written < *began - std::chrono::seconds(1)) return {};
  return report;
}

void JavaVm::StartInBackground(std::function<void()> warmUp, std::function<void()> whenDone) {
  auto& state = State();
  {
    std::lock_guard lock(state.mutex);
    if (state.exiting) return;
    if (state.startingInBackground) {
      state.waiting.push_back(std::move(whenDone));
      return;
    }
    if (IsStarted() || state.startFailure) {
      MainThreadDispatcher::Post(std::move(whenDone));
      return;
    }
    state.startingInBackground = true;
    state.waiting.push_back(std::move(whenDone));
  }
  Log::Info("Java VM starting off the main thread");
  // Detached: the VM is never destroyed, and the thread ends once it has started it.
  std::thread([warmUp = std::move(warmUp)] {
    StartAndWarmUp(warmUp);
    FinishBackgroundStart();
  }).detach();
}

void JavaVm::Preload(const std::string& className) { Jni::JniClasses::Find(Jni::JniThreadEnv::Get(), className); }

bool JavaVm::IsStarted() { return Jni::JniVm::IfRunning() != nullptr; }

std::string JavaVm::MissingRuntime() {
#ifdef __ANDROID__
  return {};
#else
  if (IsStarted()) return {};
  const auto locations = JvmLocations::FromEnvironment();
  return locations.Libraries().empty() ? locations.NoneFound() : std::string();
#endif
}

std::vector<std::string> JavaVm::ClassPath() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Before the start this is worked out afresh on each call, so it follows changes in the
  // configuration, the environment and the files.
  return IsStarted() ? state.startedClassPath : ClassPathFor(state.options);
}

std::string JavaVm::DefaultPluginJar() {
  return FindJar("LOOMWING_PLUGIN_JAR", kPluginJar);
}

std::vector<std::string> JavaVm::FixedOptions() { return {std::begin(kFixedOptions), std::end(kFixedOptions)}; }

std::string JavaVm::HostJar() {
  if (auto found = FindJar("LOOMWING_HOST_JAR", kHostJar); !found.empty()) return found;
  // The build-tree path is returned without checking that it exists, so the result is not proof of
  // a file.
  return LW_HOST_JAR_BUILD_PATH;
}

}  // namespace Platform::Java
