// What the bridge refuses before it touches a file: add-on names that are not plain file names,
// and packaged files that cannot be read. The manual install reports both through the error
// action, so the saving popup does not stay up.
#include <gmock/gmock.h>

#include <fstream>

#include "install/InstallFixture.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/MainThread.h"
#include "support/ExpectLog.h"

namespace InstallTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RefusalTest : public InstallFixture {
 protected:
  void SetUp() override {
    InstallFixture::SetUp();
    Bridge().SetCallbacks([this] { reports.push_back("success"); },
                          [this](const std::string& message) {
                            reports.push_back(message);
                            reportedOnMainThread = Platform::MainThread::IsCurrent();
                          });
    Bridge().OnDownloadCompleted.AddListener([this](bool) { ++downloadEvents; }).Release();
    ForgetRecordedPluginCalls();
    // Something a path escaping the staging folder would reach.
    std::ofstream(data.Path() / "victim.mcpack") << "keep me";
  }

  std::vector<std::string> reports;
  bool reportedOnMainThread = false;
  int downloadEvents = 0;
};

TEST_F(RefusalTest, ANameThatIsNotAPlainFileNameIsRefusedEverywhere) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "is not a plain file name"};
  const std::vector<std::string> names{"",          ".",          "..",           "../victim.mcpack", "sub/x.mcpack",
                                       "..\\x.mcpack", ".hidden.mcpack", std::string("a\0b.mcpack", 10),
                                       "/etc/passwd"};
  for (const auto& name : names) {
    Platform::LogCapture log;
    reports.clear();
    Bridge().AddModFromApp(name);
    Bridge().AddModFromNetwork("http://127.0.0.1:9/never", name);
    Bridge().AddModFromAppManually(name, "Save");
    runner.RunFor(0.3);

    EXPECT_THAT(opener->Files(), IsEmpty()) << name;
    EXPECT_THAT(RecordedPluginCalls(), IsEmpty()) << name;
    EXPECT_EQ(downloadEvents, 0) << name;
    EXPECT_FALSE(std::filesystem::exists(StagingFolder())) << name;
    EXPECT_EQ(log.Count(Platform::Log::Level::Error), 3) << name;
    ASSERT_EQ(reports.size(), 1u) << name << ": the manual install reports the refusal";
    EXPECT_THAT(reports[0], HasSubstr("is not a plain file name")) << name;
    EXPECT_TRUE(reportedOnMainThread);
  }
  EXPECT_EQ(data.Read("victim.mcpack"), "keep me");
}

TEST_F(RefusalTest, AnUnreadablePackagedFileIsNotStagedAndEndsTheManualInstall) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Add-on not staged: cannot read the packaged add-on: "};
  Testing::TempFolder assets;
  std::filesystem::create_directories(assets.Path() / "addons" / "a_folder.mcpack");
  MinecraftPlugin::SetPackagedAssetsFolder(assets.Path());
  for (const std::string name : {"not_in_the_package.mcpack", "a_folder.mcpack"}) {
    Platform::LogCapture log;
    reports.clear();
    Bridge().AddModFromApp(name);
    EXPECT_THAT(opener->Files(), IsEmpty()) << name;
    Bridge().AddModFromAppManually(name, "Save");
    EXPECT_THAT(reports, IsEmpty()) << name << ": reported on a coming frame, not inside the call";
    runner.Step();

    ASSERT_EQ(reports.size(), 1u) << name;
    EXPECT_THAT(reports[0], HasSubstr("cannot read the packaged add-on")) << name;
    EXPECT_TRUE(reportedOnMainThread);
    EXPECT_THAT(RecordedPluginCalls(), IsEmpty()) << name;
    EXPECT_THAT(StagingFolderNames(), IsEmpty()) << name;
    EXPECT_EQ(log.Count(Platform::Log::Level::Error), 2) << name;
  }
}

TEST_F(RefusalTest, AStagingFolderThatCannotBeMadeEndsTheInstallWithAReport) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Add-on not staged: "};
  std::ofstream(StagingFolder()) << "a file where the folder belongs";
  const std::string name = PackagedAddons()[0].modFileName;
  Bridge().AddModFromApp(name);
  Bridge().AddModFromAppManually(name, "Save");
  runner.Step();
  EXPECT_THAT(opener->Files(), IsEmpty());
  EXPECT_THAT(RecordedPluginCalls(), IsEmpty());
  ASSERT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace InstallTests
