#pragma once
// The process's one Java VM (JNI allows one per process), started on the first Java call.
//
// Desktop: we create it. Its class path is the bridge's own jar (loomwing-host.jar, always)
// followed by the configured entries or, when none are configured, the plugin jar
// (DefaultPluginJar). The VM is kept small and out of the app's way:
//   -Xrs                  no JVM handlers for SIGINT/SIGTERM/SIGHUP/SIGQUIT: the app keeps its
//                         own quit handling (the JVM still uses SIGSEGV internally)
//   -Xss1m                an explicit stack for Java threads the plugin starts, the same on
//                         every platform
//   -Xmx256m              a heap cap: the plugin streams archives, it never needs more
//   -Xmn4m                a small young generation: collected early instead of filling tens
//                         of megabytes with short-lived buffers first. Every page of it is
//                         touched once it has filled, so it is resident from the first
//                         install on. 4 MB holds what a small import allocates, so it runs
//                         without a collection: with 2 MB it paid one or two, about 2 ms each
//                         in a VM that has just started
//   -XX:+UseSerialGC      one collector thread instead of a pool sized by the CPU count
//   -XX:TieredStopAtLevel=1
//                         the quick compiler only: the optimising one costs start time and
//                         tens of megabytes of its own, and brings a short import nothing
//   -XX:-UsePerfData      no performance-data file in /tmp, no shared page to keep it in
//   -Xshare:auto          a shared class archive when present: faster start, less memory.
//                         The plugin's own when one fits this runtime and class path (see
//                         ClassArchive: the build's, or one made in the data folder on first
//                         use), else the JDK's.
//   -XX:+DisableAttachMechanism
//                         no attach socket: with -Xrs the VM would open one at start, through
//                         which any local process of the user could load code into ours
//   -XX:ErrorFile, -XX:ReplayDataFile
//                         a fatal error's report (hs_err_pid<pid>.log) and a compiler crash's
//                         replay data go to the app's data folder, never the current folder
// Android: the system's VM is used (JNI_OnLoad or SDL's JNI environment); Configure has no
// effect there and the bridge's classes ship inside the app package.
//
// Guarantees: thread-safe; the VM is created once and never destroyed (JNI cannot create a
// second one in the process). If it cannot be started, that and every later Java call throw
// the same JavaException.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform::Java {

struct JavaVmOptions {
  // Class path entries after the bridge's own jar; empty: the plugin jar alone.
  std::vector<std::string> classPath;
  // System properties, passed as -Dkey=value.
  std::map<std::string, std::string> properties;
};

class JavaVm {
 public:
  // Before the first Java call only: afterwards the class path is fixed and this is a
  // programmer mistake (a failed check).
  static void Configure(JavaVmOptions options);
  // Configure when no VM runs, is starting or has failed to start; false (nothing changed)
  // otherwise. One step, so a start under way on another thread cannot slip in between.
  static bool ConfigureIfNotStarted(JavaVmOptions options);
  // Starts the VM if it is not running yet; throws JavaException if it cannot.
  static void Start();
  // Starts the VM on a thread of its own, so no frame waits for it, then runs `warmUp` there
  // (first-use work the main thread would otherwise do inside a frame: loading classes,
  // making a first proxy). `whenDone` runs on the main thread, through the main-thread
  // dispatcher, once the VM runs or has failed to start (Start then throws the failure). An
  // exception from `warmUp` is logged; the same work fails again where it is really done.
  // A start already under way is joined (its warm-up stands), a finished one reported on a
  // coming frame.
  static void StartInBackground(std::function<void()> warmUp, std::function<void()> whenDone);
  // Loads a class by binary name, running its static initialiser; throws JavaException.
  static void Preload(const std::string& className);
  static bool IsStarted();
  // For the program's end: from now on no start begins, and one under way (on any thread, the
  // background start asked for before, with its warm-up too) is waited for, up to `bound`:
  // exiting while the VM is being made crashes it. False when one was still under way at the
  // bound.
  // (Test seam: LOOMWING_HOLD_JAVA_START=open-library, create-vm, warm-up or report holds a
  // start at that point until the program begins to end.)
  static bool AwaitStartBeforeExit(std::chrono::milliseconds bound);
  // This process's VM's report of a fatal error (hs_err_pid<pid>.log in the data folder) when
  // the VM has written one; empty otherwise.
  static std::filesystem::path FatalErrorReport();
  // Empty when a Java runtime is there to start (or the VM runs); else one line saying that none
  // was found and which package to install.
  static std::string MissingRuntime();

  // The class path the VM runs with, or will start with.
  static std::vector<std::string> ClassPath();
  // The plugin jar: $LOOMWING_PLUGIN_JAR, else plugin/loomwing-plugin.jar among the
  // program's files (Platform::ProgramFiles); empty when neither names an existing file.
  static std::string DefaultPluginJar();
  // The bridge's own jar: $LOOMWING_HOST_JAR, else plugin/loomwing-host.jar among the
  // program's files, else the one in the build tree.
  static std::string HostJar();
  // The options every VM we create gets, besides the class path and properties (for
  // measuring against a plain java program started alike).
  static std::vector<std::string> FixedOptions();

 private:
  // Start, also once the program has begun to end when the start was asked for before.
  static void StartVm(bool askedBeforeTheEnd);
  static void StartAndWarmUp(const std::function<void()>& warmUp);
};

}  // namespace Platform::Java
