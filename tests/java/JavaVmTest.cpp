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
