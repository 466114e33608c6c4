#include "platform/java/JavaVm.h"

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
// The jars beside the program, in plugin/.
constexpr const char* kHostJar = "loomwing-host.jar";
constexpr const char* kPluginJar = "loomwing-plugin.jar";

struct VmState {
  std::mutex mutex;
  JavaVmOptions options;
  std::vector<std::string> startedClassPath;
  std::optional<JavaException> startFailure;
  // Background start: whether its thread runs, and what waits for it on the main thread.
  bool startingInBackground = false;
  std::vector<std::function<void()>> waiting;
};

// Never destroyed: Java threads may still call in while the process exits.
VmState& State() {
  static auto* state = new VmState;
  return *state;
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// $variable if it names a file, else plugin/<fileName> among the program's files if that exists.
std::string FindJar(const char* variable, const char* fileName) {
  if (const char* fromEnv = std::getenv(variable); fromEnv && *fromEnv && IsFile(fromEnv)) {
    return fromEnv;
  }
  const auto folder = ProgramFiles::Folder();
  if (!folder.empty() && IsFile(folder / "plugin" / fileName)) {
    return (folder / "plugin" / fileName).string();
  }
  return {};
}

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
  return {"-XX:ErrorFile=" + (folder / "hs_err_pid%p.log").string(),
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

void StartAndWarmUp(const std::function<void()>& warmUp) {
  try {
    JavaVm::Start();
  } catch (const JavaException&) {
    return;  // logged by Start; kept for every later call
  }
  try {
    if (warmUp) warmUp();
  } catch (const std::exception& error) {
    // Nothing escapes the thread: the work fails again, and is reported, where it is really done.
    Log::Error(std::string("Java bridge: warm-up failed: ") + error.what());
  }
}

void FinishBackgroundStart() {
  auto& state = State();
  std::vector<std::function<void()>> waiting;
  {
    std::lock_guard lock(state.mutex);
    state.startingInBackground = false;
    waiting.swap(state.waiting);
  }
  for (auto& action : waiting) MainThreadDispatcher::Post(std::move(action));
}

}  // namespace

void JavaVm::Configure(JavaVmOptions options) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  LW_CHECK(Jni::JniVm::IfRunning() == nullptr && !state.startFailure,
           "JavaVm::Configure must come before the first Java call: the class path is fixed once "
           "the VM runs");
  state.options = std::move(options);
}

bool JavaVm::ConfigureIfNotStarted(JavaVmOptions options) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (Jni::JniVm::IfRunning() != nullptr || state.startFailure || state.startingInBackground) return false;
  state.options = std::move(options);
  return true;
}

void JavaVm::Start() {
  if (IsStarted()) return;
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (IsStarted()) return;
  if (state.startFailure) throw *state.startFailure;

  auto classPath = ClassPathFor(state.options);
  const ClassArchive archive(ProgramFiles::Folder(), DataFolder::Path(), Jni::JniHost::RuntimeLibrary(), classPath);
  const std::string archiveFile = archive.Find();
  std::string error;
  bool created = false;
  JavaVM* vm = Jni::JniHost::ObtainVm(VmOptionsFor(state.options, classPath, archiveFile), created, error);
  if (vm == nullptr) {
    state.startFailure =
        JavaException("java.lang.InternalError", "could not start the Java VM: " + error);
    Log::Error("Java bridge: " + std::string(state.startFailure->what()));
    throw *state.startFailure;
  }
  // Making the VM attached this thread; like every thread we attach, detach it as it ends.
  if (created) Jni::JniThreadEnv::DetachAtThreadExit(*vm);
  state.startedClassPath = std::move(classPath);
  Jni::JniVm::Set(*vm);
  Log::Info("Java VM running; class path: " + JoinClassPath(state.startedClassPath) +
            (archiveFile.empty() ? "; no class archive" : "; class archive: " + archiveFile));
  if (created && archiveFile.empty()) archive.MakeForNextRuns();
}

void JavaVm::StartInBackground(std::function<void()> warmUp, std::function<void()> whenDone) {
  auto& state = State();
  {
    std::lock_guard lock(state.mutex);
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
  return IsStarted() ? state.startedClassPath : ClassPathFor(state.options);
}

std::string JavaVm::DefaultPluginJar() {
  return FindJar("LOOMWING_PLUGIN_JAR", kPluginJar);
}

std::vector<std::string> JavaVm::FixedOptions() { return {std::begin(kFixedOptions), std::end(kFixedOptions)}; }

std::string JavaVm::HostJar() {
  if (auto found = FindJar("LOOMWING_HOST_JAR", kHostJar); !found.empty()) return found;
  return LW_HOST_JAR_BUILD_PATH;
}

}  // namespace Platform::Java
