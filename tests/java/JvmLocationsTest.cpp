// Where the Java runtime is looked for, in a made-up machine of empty files: each way of naming
// one wins over the ways after it, a runtime reached twice is tried once, and with none at all
// the line says which package to install.
#include "platform/java/JvmLocations.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Platform::Java::JvmLocations;
using testing::HasSubstr;

void Touch(const fs::path& file) { std::ofstream(file).put('\0'); }

// A runtime folder with its libjvm (an empty file stands in: only its place is looked at).
fs::path MakeRuntime(const fs::path& home, const char* vmFolder = "lib/server") {
  fs::create_directories(home / vmFolder);
  Touch(home / vmFolder / "libjvm.so");
  fs::create_directories(home / "bin");
  Touch(home / "bin" / "java");
  return home / vmFolder / "libjvm.so";
}

class JvmLocationsTest : public testing::Test {
 protected:
  void SetUp() override {
    named = MakeRuntime(folder / "named");
    home = MakeRuntime(folder / "home");
    onPath = MakeRuntime(folder / "jdk-on-path", "lib/client");
    // PATH reaches java through links, as /usr/bin/java -> /etc/alternatives/java does.
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "alternatives");
    fs::create_symlink(folder / "jdk-on-path" / "bin" / "java", folder / "alternatives" / "java");
    fs::create_symlink(folder / "alternatives" / "java", folder / "bin" / "java");
    const fs::path jvm = folder / "jvm";
    MakeRuntime(jvm / "java-17-openjdk-amd64");
    java21 = MakeRuntime(jvm / "java-21-openjdk-amd64");
    java9 = MakeRuntime(jvm / "java-9-openjdk-amd64");
    fs::create_directory_symlink(jvm / "java-17-openjdk-amd64", jvm / "java-1.17.0-openjdk-amd64");
    fs::create_directory_symlink(jvm / "java-17-openjdk-amd64", jvm / "default-java");
    MakeRuntime(jvm / "temurin-25-jdk-amd64");  // not a distribution's OpenJDK: not looked at
  }

  JvmLocations Everything() const {
    JvmLocations locations;
    locations.libjvmVariable = named.string();
    locations.javaHome = (folder / "home").string();
    locations.path = (folder / "empty").string() + ":" + (folder / "bin").string();
    locations.distributionFolder = folder / "jvm";
    return locations;
  }

  Testing::TempFolder folder;
  fs::path named, home, onPath, java21, java9;
};

TEST_F(JvmLocationsTest, EachWayWinsOverTheOnesAfterIt) {
  struct Case {
    const char* name;
    bool variable, javaHome, path;
    const fs::path* first;
  };
  const fs::path defaultJava = folder / "jvm/default-java/lib/server/libjvm.so";
  for (const Case& c : {Case{"LOOMWING_LIBJVM", true, true, true, &named},
                        Case{"JAVA_HOME", false, true, true, &home},
                        Case{"java on PATH", false, false, true, &onPath},
                        Case{"default-java", false, false, false, &defaultJava}}) {
    JvmLocations locations = Everything();
    if (!c.variable) locations.libjvmVariable.clear();
    if (!c.javaHome) locations.javaHome.clear();
    if (!c.path) locations.path.clear();
    const auto libraries = locations.Libraries();
    ASSERT_FALSE(libraries.empty()) << c.name;
    EXPECT_EQ(libraries.front(), *c.first) << c.name;
  }
}

TEST_F(JvmLocationsTest, TheDistributionsRuntimesComeNewestFirstEachOnce) {
  JvmLocations locations = Everything();
  const fs::path defaultJava = folder / "jvm/default-java/lib/server/libjvm.so";
  EXPECT_EQ(locations.Libraries(), (std::vector<fs::path>{named, home, onPath, defaultJava, java21, java9}))
      << "java-17 is default-java, and java-1.17.0 the same runtime again";
}

TEST_F(JvmLocationsTest, NamesThatLeadNowhereAreSkipped) {
  JvmLocations locations;
  locations.libjvmVariable = (folder / "missing/libjvm.so").string();
  locations.javaHome = (folder / "empty").string();
  locations.path = (folder / "empty").string();
  locations.distributionFolder = folder / "jvm" / "java-21-openjdk-amd64";  // holds no runtimes
  EXPECT_THAT(locations.Libraries(), testing::IsEmpty());
  const std::string line = locations.NoneFound();
  EXPECT_THAT(line, HasSubstr("no Java runtime found"));
  EXPECT_THAT(line, HasSubstr("install openjdk-17-jre-headless or newer"));
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
