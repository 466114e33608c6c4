// The class archive the VM starts with fits this very runtime and these very jars, or none is
// passed (the VM would then share no classes at all); and one is made in the data folder, whole or
// not at all, by the runtime's own launcher.
#include "platform/java/ClassArchive.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/java/JvmLocations.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Platform::Java::ClassArchive;
using Platform::Java::JvmLocations;

fs::path RealRuntime() {
  const auto libraries = JvmLocations::FromEnvironment().Libraries();
  return libraries.empty() ? fs::path() : fs::canonical(libraries.front());
}

// A program folder as the build leaves it: plugin/ with the two jars, and, as asked, the archive
// and the note of the runtime that made it.
struct ProgramFolder {
  Testing::TempFolder folder;
  std::string host = (folder / "plugin/loomwing-host.jar").string();
  std::string plugin = (folder / "plugin/loomwing-plugin.jar").string();
  std::string archive = (folder / "plugin/loomwing-classes.jsa").string();

  ProgramFolder() {
    fs::create_directories(folder / "plugin");
    folder.Write("plugin/loomwing-host.jar", "host");
    folder.Write("plugin/loomwing-plugin.jar", "plugin");
  }
  void MakeArchive(const fs::path& madeBy) const {
    folder.Write("plugin/loomwing-classes.jsa", "archive");
    folder.Write("plugin/loomwing-classes.jvm", madeBy.string() + "\n");
  }
};

TEST(ClassArchive, TheBuildsIsUsedOnlyForTheRuntimeAndJarsItWasMadeFromAsTheyWere) {
  const fs::path runtime = RealRuntime();
  ASSERT_FALSE(runtime.empty());
  const auto made = fs::file_time_type::clock::now();
  const struct {
    const char* what;
    bool withArchive;
    const char* madeBy;  // "" for this runtime
    std::chrono::seconds jarsAfterArchive;
    int classPath;  // 0: the two jars, 1: with one after them, 2: another plugin jar, 3: the host jar alone
    bool used;
  } cases[] = {
      {"the program's own jars", true, "", std::chrono::seconds(-5), 0, true},
      {"more entries after them", true, "", std::chrono::seconds(-5), 1, true},
      {"another plugin jar", true, "", std::chrono::seconds(-5), 2, false},
      {"the host jar alone", true, "", std::chrono::seconds(-5), 3, false},
      {"jars changed after the archive", true, "", std::chrono::seconds(5), 0, false},
      {"made by another runtime", true, "/usr/lib/jvm/java-99-openjdk-amd64/lib/server/libjvm.so",
       std::chrono::seconds(-5), 0, false},
      {"no archive", false, "", std::chrono::seconds(-5), 0, false},
  };
  for (const auto& c : cases) {
    ProgramFolder program;
    if (c.withArchive) {
      program.MakeArchive(*c.madeBy ? fs::path(c.madeBy) : runtime);
      fs::last_write_time(program.archive, made);
    }
    fs::last_write_time(program.host, made + c.jarsAfterArchive);
    fs::last_write_time(program.plugin, made + c.jarsAfterArchive);
    const std::vector<std::vector<std::string>> classPaths{{program.host, program.plugin},
                                                           {program.host, program.plugin, "/tmp/extra.jar"},
                                                           {program.host, "/tmp/test-plugin.jar"},
                                                           {program.host}};
    const ClassArchive archive(program.folder.Path(), {}, runtime, classPaths[static_cast<std::size_t>(c.classPath)]);
    EXPECT_EQ(archive.BesideProgram(), c.used ? program.archive : std::string()) << c.what;
    EXPECT_EQ(archive.Find(), c.used ? program.archive : std::string()) << c.what;
  }
}

TEST(ClassArchive, TheDataFoldersIsNamedForTheRuntimeAndTheJarsAsTheyAre) {
  ProgramFolder program;
  Testing::TempFolder data;
  const fs::path runtime = RealRuntime();
  const std::vector<std::string> jars{program.host, program.plugin};
  auto placeFor = [&](const fs::path& libjvm, const std::vector<std::string>& classPath) {
    return ClassArchive(program.folder.Path(), data.Path(), libjvm, classPath).InDataFolder();
  };
  const fs::path place = placeFor(runtime, jars);
  EXPECT_EQ(place.parent_path(), data / "class-archive");
  EXPECT_EQ(placeFor(runtime, jars), place) << "the same name on every run";
  EXPECT_NE(placeFor(runtime, {program.plugin, program.host}), place) << "another class path";
  Testing::TempFolder otherRuntime;
  otherRuntime.Write("libjvm.so", "another runtime");
  EXPECT_NE(placeFor(otherRuntime / "libjvm.so", jars), place) << "another runtime";
  program.folder.Write("plugin/loomwing-plugin.jar", "a newer plugin");
  EXPECT_NE(placeFor(runtime, jars), place) << "a jar changed";
  EXPECT_EQ(ClassArchive(program.folder.Path(), "/home/a:b/data", runtime, jars).InDataFolder(), fs::path())
      << "the VM would read the ':' as a second archive";
}

// Runs `make` with this process's standard error on a pipe and reads the pipe to its end: the
// making process writes there too, so the end comes once it has ended. No waiting on a clock.
bool RunAndAwaitTheMaking(const std::function<bool()>& make) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  const int savedError = dup(STDERR_FILENO);
  dup2(pipeEnds[1], STDERR_FILENO);
  const bool started = make();
  dup2(savedError, STDERR_FILENO);
  close(savedError);
  close(pipeEnds[1]);
  char buffer[4096];
  while (read(pipeEnds[0], buffer, sizeof buffer) > 0) {
  }
  close(pipeEnds[0]);
  return started;
}

TEST(ClassArchive, IsMadeInTheDataFolderForTheNextRunsWholeOrNotAtAll) {
  const fs::path runtime = RealRuntime();
  ProgramFolder program;
  // The real jars and class list of the build, where an installation has them.
  const fs::path built = fs::path(LW_PROGRAM_DIR) / "plugin";
  if (!fs::exists(built / "loomwing-classes.txt")) GTEST_SKIP() << "this build makes no class list (a sanitizer build)";
  for (const char* name : {"loomwing-host.jar", "loomwing-plugin.jar", "loomwing-classes.txt"}) {
    fs::copy_file(built / name, program.folder / "plugin" / name, fs::copy_options::overwrite_existing);
  }
  Testing::TempFolder data;
  const ClassArchive archive(program.folder.Path(), data.Path(), runtime, {program.host, program.plugin});
  EXPECT_EQ(archive.Find(), "");
  ASSERT_TRUE(RunAndAwaitTheMaking([&] { return archive.MakeForNextRuns(); }));
  EXPECT_EQ(archive.Find(), archive.InDataFolder().string());
  EXPECT_GT(fs::file_size(archive.InDataFolder()), 1024u * 1024u);
  EXPECT_THAT(data.NamesStartingWith(""), testing::ElementsAre("class-archive"));
  EXPECT_EQ(fs::directory_iterator(data / "class-archive")->path(), archive.InDataFolder()) << "nothing else left";
  EXPECT_FALSE(archive.MakeForNextRuns()) << "made already";
}

TEST(ClassArchive, AFailedMakingLeavesNoArchiveAndIsNotTriedOnEveryRun) {
  ProgramFolder program;
  program.folder.Write("plugin/loomwing-classes.txt", "java/lang/Object id: 0\n");
  // A runtime whose launcher fails, as one whose dump breaks would.
  Testing::TempFolder home;
  fs::create_directories(home / "lib/server");
  fs::create_directories(home / "bin");
  home.Write("lib/server/libjvm.so", "");
  home.Write("bin/java", "#!/bin/sh\nexit 1\n");
  fs::permissions(home / "bin/java", fs::perms::owner_all);
  Testing::TempFolder data;
  const ClassArchive archive(program.folder.Path(), data.Path(), home / "lib/server/libjvm.so",
                             {program.host, program.plugin});
  ASSERT_TRUE(RunAndAwaitTheMaking([&] { return archive.MakeForNextRuns(); }));
  EXPECT_EQ(archive.Find(), "");
  EXPECT_FALSE(fs::exists(archive.InDataFolder()));
  EXPECT_FALSE(archive.MakeForNextRuns()) << "a failed making is not tried again";
}

}  // namespace
