#pragma once
// Desktop. Where a Java runtime's libjvm may be, in the order they are tried:
//   1. $LOOMWING_LIBJVM, the library itself;
//   2. $JAVA_HOME/lib/server (or lib/client);
//   3. the `java` on PATH, its links followed to the runtime it belongs to, and libjvm beside it;
//   4. the distribution's runtimes in $LOOMWING_JVM_DIR, by default /usr/lib/jvm: default-java,
//      then each java-*-openjdk* runtime, the newest version first.
// Nothing of the machine the program was built on is looked at.
#include <filesystem>
#include <string>
#include <vector>

namespace Platform::Java {

class JvmLocations {
 public:
  static constexpr const char* kDistributionFolder = "/usr/lib/jvm";
  // The package whose runtime the program needs at least, for the line that says what to install.
  static constexpr const char* kPackageToInstall = "openjdk-17-jre-headless";

  std::string libjvmVariable;  // $LOOMWING_LIBJVM
  std::string javaHome;        // $JAVA_HOME
  std::string path;            // $PATH
  std::filesystem::path distributionFolder = kDistributionFolder;

  // From the process's environment.
  static JvmLocations FromEnvironment();

  // The libjvm files that exist, in the order to try them, without repeats.
  std::vector<std::filesystem::path> Libraries() const;
  // One line for when Libraries() is empty: what was looked at and which package to install.
  std::string NoneFound() const;

 private:
  std::filesystem::path JavaOnPath() const;
  std::vector<std::filesystem::path> DistributionRuntimes() const;
};

}  // namespace Platform::Java
