#pragma once
// Desktop. The class-data-sharing archive of the plugin's classes that the VM starts with: a
// faster start and less memory. The VM checks an archive against its own build and the jars on
// its class path, and one that does not fit makes it share no classes at all, not even the JDK's
// (a start about twice as slow), so an archive is passed only when it was made by this very
// runtime from these very jars.
//
// Two places hold one:
//   - beside the program, plugin/loomwing-classes.jsa, made by the build from real imports
//     (with plugin/loomwing-classes.jvm naming the libjvm that made it);
//   - the data folder, class-archive/loomwing-classes-<key>.jsa, made on first use for an
//     installed program (whose jars lie elsewhere than the build's) or another runtime: the key
//     stands for the runtime and the jars, with their sizes and times.
// The data folder's is made from the class list the build leaves beside the program
// (plugin/loomwing-classes.txt) by the runtime's own java launcher, in a process of its own,
// while this run goes on without one; the next runs use it.
#include <filesystem>
#include <string>
#include <vector>

namespace Platform::Java {

class ClassArchive {
 public:
  static constexpr const char* kArchiveName = "loomwing-classes.jsa";
  static constexpr const char* kRuntimeNoteName = "loomwing-classes.jvm";
  static constexpr const char* kClassListName = "loomwing-classes.txt";
  static constexpr const char* kDataSubfolder = "class-archive";

  // programFolder: where plugin/ lies (ProgramFiles::Folder()); libjvm: the runtime the VM is
  // made by; classPath: the VM's, in order.
  ClassArchive(std::filesystem::path programFolder, std::filesystem::path dataFolder, std::filesystem::path libjvm,
               std::vector<std::string> classPath);

  // The archive to start with: the build's when it fits, else the data folder's for this runtime
  // and these jars when an earlier run made it; empty when neither.
  std::string Find() const;
  // The build's archive beside the program, when the class path starts with the two jars beside
  // it (loomwing-host.jar, loomwing-plugin.jar), neither has changed since it was made, and it was
  // made by this runtime; else empty.
  std::string BesideProgram() const;
  // Where the data folder's archive for this runtime and these jars is, or is to be made.
  std::filesystem::path InDataFolder() const;
  // Starts making InDataFolder() for the next runs, in a process that outlives this one if need
  // be (its standard error is ours): when the class list and the runtime's java launcher are
  // there and no such making runs or has failed. True when it started.
  bool MakeForNextRuns() const;

  // <home>/bin/java for <home>/lib/server/libjvm.so; empty when there is none.
  static std::filesystem::path LauncherOf(const std::filesystem::path& libjvm);
  // The libjvm of a java launcher (its links followed); empty when there is none.
  static std::filesystem::path RuntimeOf(const std::filesystem::path& launcher);

 private:
  std::string Key() const;

  std::filesystem::path programFolder_;
  std::filesystem::path dataFolder_;
  std::filesystem::path libjvm_;
  std::vector<std::string> classPath_;
};

}  // namespace Platform::Java
