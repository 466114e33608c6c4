#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "java/JavaTestSupport.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/Check.h"
#include "support/ExpectLog.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace JavaTests {
namespace {

using namespace Platform::Java;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class JavaVmTest : public JavaTest {};

TEST_F(JavaVmTest, ClassPathIsTheHostJarThenTheConfiguredEntries) {
  JavaVm::Start();
  EXPECT_TRUE(JavaVm::IsStarted());
  EXPECT_THAT(JavaVm::ClassPath(), ElementsAre(JavaVm::HostJar(), LW_PLUGIN_JAR, LW_TEST_JAR));
  EXPECT_THAT(JavaVm::HostJar(), EndsWith("loomwing-host.jar"));
}

TEST_F(JavaVmTest, ConfiguringARunningVmIsAFailedCheck) {
  Testing::ExpectLog expected{Platform::Log::Level::Error,
                              "Check failed: JavaVm::Configure must come before the first Java call"};
  JavaVm::Start();
  std::string failure;
  auto previous = Platform::SetCheckFailureHandler(
      [&](std::string_view message) { failure = std::string(message); });
  Platform::LogCapture log;
  Platform::Log::SetConsoleEnabled(false);
  JavaVm::Configure({});
  Platform::Log::SetConsoleEnabled(true);
  Platform::SetCheckFailureHandler(previous);
  EXPECT_THAT(failure, HasSubstr("before the first Java call"));
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 1);
}


// The build's class archive is passed to the VM only while it fits: the VM ignores one that does
// not and then shares no classes at all, not even the JDK's.
TEST(JavaVmClassArchiveTest, IsUsedOnlyForTheJarsItWasMadeFromAsTheyWere) {
  Testing::TempFolder folder;
  std::filesystem::create_directories(folder / "plugin");
  const auto host = (folder / "plugin/loomwing-host.jar").string();
  const auto plugin = (folder / "plugin/loomwing-plugin.jar").string();
  const auto archive = (folder / "plugin/loomwing-classes.jsa").string();
  const auto made = std::filesystem::file_time_type::clock::now();
  const struct {
    const char* what;
    std::vector<std::string> classPath;
    bool withArchive;
    std::chrono::seconds jarsAfterArchive;
    bool used;
  } cases[] = {
      {"the program's own jars", {host, plugin}, true, std::chrono::seconds(-5), true},
      {"more entries after them", {host, plugin, "/tmp/extra.jar"}, true, std::chrono::seconds(-5), true},
      {"another plugin jar", {host, "/tmp/test-plugin.jar"}, true, std::chrono::seconds(-5), false},
      {"the host jar alone", {host}, true, std::chrono::seconds(-5), false},
      {"jars changed after the archive", {host, plugin}, true, std::chrono::seconds(5), false},
      {"no archive", {host, plugin}, false, std::chrono::seconds(-5), false},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(archive);
    folder.Write("plugin/loomwing-host.jar", "host");
    folder.Write("plugin/loomwing-plugin.jar", "plugin");
    if (c.withArchive) folder.Write("plugin/loomwing-classes.jsa", "archive");
    if (c.withArchive) std::filesystem::last_write_time(archive, made);
    std::filesystem::last_write_time(host, made + c.jarsAfterArchive);
    std::filesystem::last_write_time(plugin, made + c.jarsAfterArchive);
    EXPECT_EQ(JavaVm::ClassArchiveFor(folder.Path(), c.classPath), c.used ? archive : std::string()) << c.what;
  }
}

TEST(JavaVmPluginJarTest, IsFoundThroughTheEnvironmentFirstThenBesideTheProgram) {
  const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plugin" /
                      "loomwing-plugin.jar";
  ASSERT_TRUE(std::filesystem::exists(beside)) << "the build places a jar there";
  {
    Testing::ScopedEnv env("LOOMWING_PLUGIN_JAR", LW_TEST_JAR);
    EXPECT_EQ(JavaVm::DefaultPluginJar(), LW_TEST_JAR);
  }
  {
    Testing::ScopedEnv env("LOOMWING_PLUGIN_JAR", "/no/such/plugin.jar");
    EXPECT_EQ(JavaVm::DefaultPluginJar(), beside.string());
  }
}

}  // namespace
}  // namespace JavaTests
