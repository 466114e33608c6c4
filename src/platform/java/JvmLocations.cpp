#include "platform/java/JvmLocations.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <system_error>

namespace Platform::Java {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLibraryName = "libjvm.so";
// The VM flavours a runtime may hold; the server VM is the usual one.
constexpr const char* kVmFolders[] = {"lib/server", "lib/client"};

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

void AddFromHome(const fs::path& home, std::vector<fs::path>& found) {
  if (home.empty()) return;
  for (const char* folder : kVmFolders) {
    if (const auto library = home / folder / kLibraryName; IsFile(library)) {
      found.push_back(library);
      return;
    }
  }
}

// java-17-openjdk-amd64 is 17, the old alias java-1.17.0-openjdk-amd64 too; 0 when unnamed.
int VersionOf(const std::string& name) {
  std::size_t at = std::string("java-").size();
  auto number = [&name](std::size_t& position) {
    int value = 0;
    while (position < name.size() && std::isdigit(static_cast<unsigned char>(name[position]))) {
      value = value * 10 + (name[position++] - '0');
    }
    return value;
  };
  int version = number(at);
  if (version == 1 && at < name.size() && name[at] == '.') version = number(++at);
  return version;
}

bool IsOpenJdkRuntime(const std::string& name) {
  return name.rfind("java-", 0) == 0 && name.find("-openjdk") != std::string::npos;
}

}  // namespace

JvmLocations JvmLocations::FromEnvironment() {
  JvmLocations locations;
  locations.libjvmVariable = Variable("LOOMWING_LIBJVM");
  locations.javaHome = Variable("JAVA_HOME");
  locations.path = Variable("PATH");
  if (auto folder = Variable("LOOMWING_JVM_DIR"); !folder.empty()) locations.distributionFolder = folder;
  return locations;
}

fs::path JvmLocations::JavaOnPath() const {
  std::istringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    const fs::path java = fs::path(folder) / "java";
    if (!IsFile(java)) continue;
    std::error_code error;
    // /usr/bin/java is a link (through /etc/alternatives) into the runtime's own bin/.
    const fs::path real = fs::canonical(java, error);
    return error ? fs::path() : real.parent_path().parent_path();
  }
  return {};
}

std::vector<fs::path> JvmLocations::DistributionRuntimes() const {
  std::vector<fs::path> homes{distributionFolder / "default-java"};
  std::vector<std::pair<int, fs::path>> versions;
  std::error_code error;
  for (fs::directory_iterator it(distributionFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (IsOpenJdkRuntime(name)) versions.emplace_back(VersionOf(name), it->path());
  }
  // Newest first; for one version, the same order on every run.
  std::sort(versions.begin(), versions.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  for (auto& [version, home] : versions) homes.push_back(std::move(home));
  return homes;
}

std::vector<fs::path> JvmLocations::Libraries() const {
  std::vector<fs::path> found;
  if (!libjvmVariable.empty() && IsFile(libjvmVariable)) found.emplace_back(libjvmVariable);
  AddFromHome(javaHome, found);
  AddFromHome(JavaOnPath(), found);
  for (const auto& home : DistributionRuntimes()) AddFromHome(home, found);
  // One runtime reached twice (JAVA_HOME and PATH, an alias folder) is tried once.
  std::vector<fs::path> unique;
  std::vector<fs::path> seen;
  for (auto& library : found) {
    std::error_code error;
    fs::path real = fs::canonical(library, error);
    if (error) real = library;
    if (std::find(seen.begin(), seen.end(), real) != seen.end()) continue;
    seen.push_back(real);
    unique.push_back(std::move(library));
  }
  return unique;
}

std::string JvmLocations::NoneFound() const {
  std::string looked;
  if (!libjvmVariable.empty()) looked += "LOOMWING_LIBJVM=" + libjvmVariable + ", ";
  looked += javaHome.empty() ? "JAVA_HOME (unset), " : "JAVA_HOME=" + javaHome + ", ";
  looked += "java on PATH, " + distributionFolder.string();
  return std::string("no Java runtime found (looked at ") + looked + "): install " + kPackageToInstall +
         " or newer, or set JAVA_HOME or LOOMWING_LIBJVM";
}

}  // namespace Platform::Java
