// Downloads into the staging folder, against a loopback server, with the recording plugin
// stand-in: events, the "lastModName" key, ApplyMod, and what a failed download leaves behind.
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "install/InstallFixture.h"
#include "platform/log/LogCapture.h"
#include "support/ExpectLog.h"
#include "support/LoopbackServer.h"

namespace InstallTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kModName = "downloaded_addon.mcpack";
constexpr std::size_t kBodyBytes = 200 * 1024;
constexpr std::size_t kSlowChunkBytes = 16 * 1024;
constexpr int kSlowPauseMs = 30;

std::string Body() {
  std::string body(kBodyBytes, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>((i * 131) % 251);
  return body;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class DownloadTest : public InstallFixture {
 protected:
  void SetUp() override {
    AddRoutes();
    ASSERT_TRUE(server.Start());
    InstallFixture::SetUp();
    ForgetRecordedPluginCalls();
    Bridge().OnDownloadProgress.AddListener([this](float progress) { progressEvents.push_back(progress); }).Release();
    Bridge().OnDownloadCompleted.AddListener([this](bool status) { completed.push_back(status); }).Release();
  }

  void AddRoutes() {
    server.Http().Get("/addon.mcpack", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content(Body(), "application/octet-stream");
    });
    server.Http().Get("/half.mcpack", [](const httplib::Request&, httplib::Response& res) {
      // Announces the whole body, sends half of it and hangs up: a download cut off midway.
      res.set_content_provider(kBodyBytes, "application/octet-stream",
                               [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 if (offset >= kBodyBytes / 2) return false;
                                 const std::string half = Body().substr(0, kBodyBytes / 2);
                                 return sink.write(half.data(), half.size());
                               });
    });
    server.Http().Get("/broken.mcpack", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("<html>server error page</html>", "text/html");
    });
    server.Http().Get("/slow.mcpack", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kBodyBytes, "application/octet-stream",
                               [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 // The server paces its own writes; the client just sees a slow body.
                                 std::this_thread::sleep_for(std::chrono::milliseconds(kSlowPauseMs));
                                 const std::string piece = Body().substr(offset, std::min(length, kSlowChunkBytes));
                                 return sink.write(piece.data(), piece.size());
                               });
    });
  }

  std::vector<std::string> ApplyModCalls() const {
    std::vector<std::string> applied;
    for (const auto& call : RecordedPluginCalls()) {
      if (call.starts_with("ApplyMod|")) applied.push_back(call);
    }
    return applied;
  }
  std::string ApplyModCall(const std::string& modName) const {
    return "ApplyMod|" + Staged(modName).string() + "||com.loomwing.mods.provider";
  }

  Testing::LoopbackServer server;
  std::atomic<int> hits{0};
  std::vector<float> progressEvents;
  std::vector<bool> completed;
};

TEST_F(DownloadTest, ASuccessRaisesCompletedBeforeTheKeyIsSetAndBeforeApplyMod) {
  bool keySetAtEvent = true;
  std::size_t appliedAtEvent = 1;
  Bridge().OnDownloadCompleted.AddListener([&](bool) {
    keySetAtEvent = Prefs().HasKey("lastModName");
    appliedAtEvent = ApplyModCalls().size();
  }).Release();
  EXPECT_FALSE(std::filesystem::exists(StagingFolder()));
  Bridge().AddModFromNetwork(server.Url("/addon.mcpack"), kModName);
  ASSERT_TRUE(RunFramesUntil([&] { return !completed.empty(); }));

  EXPECT_THAT(completed, ElementsAre(true));
  EXPECT_FALSE(keySetAtEvent);
  EXPECT_EQ(appliedAtEvent, 0u);
  EXPECT_EQ(Prefs().GetString("lastModName"), kModName);
  EXPECT_THAT(ApplyModCalls(), ElementsAre(ApplyModCall(kModName)));
  EXPECT_EQ(ReadFile(Staged(kModName)), Body());
  EXPECT_THAT(StagingFolderNames(), ElementsAre(kModName));
}

TEST_F(DownloadTest, AnAlreadyStagedFileIsAppliedAtOnceWithoutDownloadOrEvent) {
  struct Case {
    const char* how;
    std::function<void()> stage;
    std::string modName;
  };
  const std::string packaged = PackagedAddons()[2].modFileName;
  std::vector<Case> cases{
      {"a packaged install", [&] { Bridge().AddModFromApp(packaged); }, packaged},
      {"an earlier download",
       [&] {
         Bridge().AddModFromNetwork(server.Url("/addon.mcpack"), kModName);
         ASSERT_TRUE(RunFramesUntil([&] { return !completed.empty(); }));
       },
       kModName},
  };
  for (const auto& c : cases) {
    c.stage();
    ForgetRecordedPluginCalls();
    Prefs().DeleteAll();
    const int hitsBefore = hits;
    completed.clear();
    progressEvents.clear();

    Bridge().AddModFromNetwork(server.Url("/addon.mcpack"), c.modName);
    EXPECT_THAT(ApplyModCalls(), ElementsAre(ApplyModCall(c.modName))) << c.how;
    runner.RunFor(0.5);
    EXPECT_EQ(hits, hitsBefore) << c.how;
    EXPECT_THAT(completed, IsEmpty()) << c.how;
    EXPECT_THAT(progressEvents, IsEmpty()) << c.how;
    EXPECT_FALSE(Prefs().HasKey("lastModName")) << c.how;
  }
}

TEST_F(DownloadTest, AFailedDownloadStagesNothingAndAppliesNothing) {
  struct Case {
    std::string what;
    std::string url;
  };
  const std::vector<Case> cases{
      {"cut off midway", server.Url("/half.mcpack")},
      {"not found", server.Url("/missing.mcpack")},
      {"server error", server.Url("/broken.mcpack")},
      {"refused connection", "http://127.0.0.1:" + std::to_string(Testing::UnusedLoopbackPort()) + "/a.mcpack"},
  };
  Prefs().SetString("lastModName", "earlier.mcpack");
  for (const auto& c : cases) {
    Platform::LogCapture log;
    completed.clear();
    Bridge().AddModFromNetwork(c.url, kModName);
    ASSERT_TRUE(RunFramesUntil([&] { return !completed.empty(); })) << c.what;
    runner.RunFor(0.2);
    EXPECT_THAT(completed, ElementsAre(false)) << c.what;
    EXPECT_THAT(StagingFolderNames(), IsEmpty()) << c.what;
    EXPECT_THAT(ApplyModCalls(), IsEmpty()) << c.what;
    EXPECT_EQ(Prefs().GetString("lastModName"), "earlier.mcpack") << c.what;
    const auto lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Platform::LogLine& line) {
      return line.level == Platform::Log::Level::Info && line.text.find("127.0.0.1") != std::string::npos;
    })) << c.what << ": the request's error text is logged";
  }
  // A later request downloads afresh.
  completed.clear();
  Bridge().AddModFromNetwork(server.Url("/addon.mcpack"), kModName);
  ASSERT_TRUE(RunFramesUntil([&] { return !completed.empty(); }));
  EXPECT_THAT(completed, ElementsAre(true));
}

TEST_F(DownloadTest, ADownloadThatCannotBeStagedOrBreaksReportsItsFailure) {
  struct Case {
    std::string what;
    std::string url;
    std::function<void()> breakIt;
    std::string errorLine;
  };
  const std::vector<Case> cases{
      {"the staging folder replaced by a file", server.Url("/addon.mcpack"),
       [&] {
         std::filesystem::remove_all(StagingFolder());
         std::ofstream(StagingFolder()) << "not a folder";
       },
       "Add-on download not staged: "},
      {"a progress listener that throws", server.Url("/slow.mcpack"),
       [&] {
         Bridge().OnDownloadProgress.AddListener([](float) { throw std::runtime_error("listener broke"); }).Release();
       },
       "failed: listener broke"},
  };
  for (const auto& c : cases) {
    Testing::ExpectLog expected{Platform::Log::Level::Error, c.errorLine};
    completed.clear();
    Bridge().AddModFromNetwork(c.url, kModName);
    c.breakIt();
    ASSERT_TRUE(RunFramesUntil([&] { return !completed.empty(); })) << c.what;
    runner.RunFor(0.3);
    EXPECT_THAT(completed, ElementsAre(false)) << c.what;
    EXPECT_THAT(ApplyModCalls(), IsEmpty()) << c.what;
    EXPECT_FALSE(Prefs().HasKey("lastModName")) << c.what;
    EXPECT_TRUE(expected.Seen()) << c.what;
    std::filesystem::remove_all(StagingFolder());
  }
}

TEST_F(DownloadTest, ADownloadDoneInTheFrameItWasSentRaisesNoProgress) {
  for (const std::string url : {"ftp://127.0.0.1/a.mcpack", "not a url at all", "file:///etc/hostname"}) {
    completed.clear();
    Bridge().AddModFromNetwork(url, kModName);
    EXPECT_THAT(completed, ElementsAre(false)) << url;
    runner.RunFor(0.3);
    EXPECT_THAT(progressEvents, IsEmpty()) << url;
    EXPECT_THAT(StagingFolderNames(), IsEmpty()) << url;
  }
}

TEST_F(DownloadTest, ASlowDownloadReportsRisingProgressEveryTenthOfASecond) {
  std::vector<double> eventTimes;
  Bridge().OnDownloadProgress.AddListener([&](float) { eventTimes.push_back(scene->Time()); }).Release();
  Bridge().AddModFromNetwork(server.Url("/slow.mcpack"), kModName);
  ASSERT_TRUE(RunFramesUntil([&] { return !completed.empty(); }));
  EXPECT_THAT(completed, ElementsAre(true));
  ASSERT_GE(progressEvents.size(), 2u);
  for (std::size_t i = 0; i < progressEvents.size(); ++i) {
    EXPECT_GE(progressEvents[i], 0.0f);
    EXPECT_LE(progressEvents[i], 1.0f);
    if (i > 0) {
      EXPECT_GE(progressEvents[i], progressEvents[i - 1]);
      EXPECT_GE(eventTimes[i] - eventTimes[i - 1], 0.1 - 1e-6);
    }
  }
  EXPECT_EQ(ReadFile(Staged(kModName)), Body());
}

TEST_F(DownloadTest, ALeftoverOfAnInterruptedWriteIsNotTakenForAStagedFile) {
  std::filesystem::create_directories(StagingFolder());
  const auto leftover = Staged(kModName).string() + ".tmp-4242-0";
  std::ofstream(leftover) << "PK truncated";
  Bridge().AddModFromNetwork(server.Url("/addon.mcpack"), kModName);
  EXPECT_THAT(ApplyModCalls(), IsEmpty());
  ASSERT_TRUE(RunFramesUntil([&] { return !completed.empty(); }));
  EXPECT_THAT(StagingFolderNames(), ElementsAre(kModName));
  EXPECT_EQ(ReadFile(Staged(kModName)), Body());
}

}  // namespace
}  // namespace InstallTests
