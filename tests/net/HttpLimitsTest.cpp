// Every request ends: within the deadline of its kind however slowly its server sends, and within
// the body limit of its kind however much it sends. A text answer is held in memory; a download
// is streamed into its file, which appears only when whole. Deadlines are kept on a virtual
// clock here, so no test waits for one.
#include <gmock/gmock.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include "net/HttpFixture.h"
#include "net/RequestPolling.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Clock.h"
#include "support/TempFolder.h"

namespace NetTests {
namespace {

namespace fs = std::filesystem;
using Platform::HttpClient;
using Platform::HttpRequest;
using Platform::HttpResult;
using testing::HasSubstr;
using testing::IsEmpty;

// An add-on-sized answer: over a text answer's limit, well within a file's.
constexpr std::size_t kAddonBytes = 600 * 1024;
constexpr std::size_t kCutAfterBytes = 5000;

std::string AddonBody() {
  std::string body(kAddonBytes, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 % 251);
  return body;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class HttpLimits : public HttpFixture {
 protected:
  void SetUp() override {
    AddLimitRoutes();
    HttpFixture::SetUp();
    HttpClient::Instance().SetClock(&clock_);
  }
  void TearDown() override {
    HttpClient::Instance().SetClock(nullptr);
    {
      std::lock_guard lock(trickleMutex_);
      trickleReleased_ = true;
    }
    trickleWake_.notify_all();
    HttpFixture::TearDown();
  }

  void AddLimitRoutes() {
    httplib::Server& http = server_.Http();
    // Four bytes, then nothing more until the test ends: a server that trickles.
    http.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [this](std::size_t offset, httplib::DataSink& sink) {
        if (offset == 0) {
          const bool written = sink.write("four", 4);
          std::lock_guard lock(trickleMutex_);
          trickleSent_ = true;
          return written;
        }
        std::unique_lock lock(trickleMutex_);
        trickleWake_.wait(lock, [this] { return trickleReleased_; });
        return false;
      });
    });
    http.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
        const std::string piece(16 * 1024, 'e');
        return sink.write(piece.data(), piece.size());
      });
    });
    http.Get("/addon", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(AddonBody(), "application/octet-stream");
    });
    // Announces more than it sends, then closes: a connection lost half way.
    http.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kAddonBytes, "application/octet-stream",
                               [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 if (offset >= kCutAfterBytes) return false;
                                 const std::string piece(kCutAfterBytes, 'c');
                                 return sink.write(piece.data(), piece.size());
                               });
    });
  }

  // Polls as the frame loop does, at the clock's present time, until the trickling server has
  // sent its first bytes (and once more, to take them in).
  void PollUntilTrickling(const HttpRequest& request) {
    const auto sent = [this] {
      std::lock_guard lock(trickleMutex_);
      return trickleSent_;
    };
    for (int polls = 0; polls < 1000 && !sent() && !request.IsDone(); ++polls) {
      HttpClient::Instance().Poll();
      HttpClient::Instance().WaitForActivity(HttpClient::Instance().SuggestedWaitSeconds());
    }
    HttpClient::Instance().Poll();
    std::lock_guard lock(trickleMutex_);
    trickleSent_ = false;
  }

  void SetFileLimit(std::uint64_t bytes) {
    Platform::HttpSettings settings = HttpClient::Instance().Settings();
    settings.maxFileBodyBytes = bytes;
    HttpClient::Instance().SetSettings(settings);
  }

  std::vector<std::string> FolderNames() const { return folder_.NamesStartingWith(""); }

  Platform::VirtualClock clock_;
  Testing::TempFolder folder_;
  std::mutex trickleMutex_;
  std::condition_variable trickleWake_;
  bool trickleReleased_ = false;
  bool trickleSent_ = false;
};

TEST_F(HttpLimits, EveryRequestEndsAtTheDeadlineOfItsKindHoweverSlowlyItsServerSends) {
  const auto defaults = HttpClient::Instance().Settings();
  struct Case {
    const char* kind;
    bool download;
    double deadline;
  };
  for (const Case& c : {Case{"a text answer", false, defaults.textDeadlineSeconds},
                        Case{"a download", true, defaults.fileDeadlineSeconds}}) {
    HttpRequest request = c.download ? HttpRequest::ToFile(Url("/trickle"), folder_ / "slow.mcpack")
                                     : HttpRequest(Url("/trickle"));
    request.Send();
    PollUntilTrickling(request);
    clock_.Advance(c.deadline - 1.0);
    HttpClient::Instance().Poll();
    EXPECT_FALSE(request.IsDone()) << c.kind << " ended before its deadline: " << request.Error();
    clock_.Advance(2.0);
    HttpClient::Instance().Poll();
    ASSERT_TRUE(request.IsDone()) << c.kind << " outlived its deadline";
    EXPECT_EQ(request.Result(), HttpResult::ConnectionError) << c.kind;
    EXPECT_THAT(request.Error(), HasSubstr("took longer than")) << c.kind;
    EXPECT_TRUE(request.Bytes().empty()) << c.kind;
    EXPECT_THAT(FolderNames(), IsEmpty()) << c.kind << ": nothing of a download is left";
    EXPECT_FALSE(HttpClient::Instance().HasActiveTransfers());
  }
}

TEST_F(HttpLimits, ABodyIsTakenUpToTheLimitOfItsKind) {
  constexpr std::uint64_t kSmallFileLimit = 1024 * 1024;
  struct Case {
    const char* what;
    const char* path;
    bool download;
    HttpResult result;
  };
  for (const Case& c : {Case{"an add-on as a text answer", "/addon", false, HttpResult::DataProcessingError},
                        Case{"an add-on as a download", "/addon", true, HttpResult::Success},
                        Case{"an endless text answer", "/endless", false, HttpResult::DataProcessingError},
                        Case{"an endless download", "/endless", true, HttpResult::DataProcessingError}}) {
    SetFileLimit(kSmallFileLimit);
    const fs::path file = folder_ / "pack.mcpack";
    HttpRequest request = c.download ? HttpRequest::ToFile(Url(c.path), file) : HttpRequest(Url(c.path));
    request.Send();
    ASSERT_TRUE(PollUntilDone({&request})) << c.what;
    EXPECT_EQ(request.Result(), c.result) << c.what << ": " << request.Error();
    EXPECT_TRUE(request.Bytes().empty()) << c.what << ": held in memory";
    if (c.result == HttpResult::Success) {
      EXPECT_EQ(ReadFile(file), AddonBody()) << c.what;
      EXPECT_THAT(FolderNames(), testing::ElementsAre("pack.mcpack")) << c.what;
    } else {
      EXPECT_THAT(request.Error(), HasSubstr("larger than the limit")) << c.what;
      EXPECT_THAT(FolderNames(), IsEmpty()) << c.what;
    }
    fs::remove(file);
  }
}

TEST_F(HttpLimits, ADownloadReplacesItsFileOnlyWhenWhole) {
  const fs::path file = folder_ / "pack.mcpack";
  std::ofstream(file) << "the copy from before";
  HttpRequest cut = HttpRequest::ToFile(Url("/cut"), file);
  cut.Send();
  ASSERT_TRUE(PollUntilDone({&cut}));
  EXPECT_EQ(cut.Result(), HttpResult::ConnectionError) << cut.Error();
  EXPECT_FALSE(cut.CouldNotSave());
  EXPECT_EQ(ReadFile(file), "the copy from before");
  EXPECT_THAT(FolderNames(), testing::ElementsAre("pack.mcpack"));

  HttpRequest whole = HttpRequest::ToFile(Url("/addon"), file);
  whole.Send();
  ASSERT_TRUE(PollUntilDone({&whole}));
  EXPECT_EQ(whole.Result(), HttpResult::Success) << whole.Error();
  EXPECT_EQ(ReadFile(file), AddonBody());
  EXPECT_THAT(FolderNames(), testing::ElementsAre("pack.mcpack"));

  // A folder that is not there: the fault is this side's.
  HttpRequest nowhere = HttpRequest::ToFile(Url("/addon"), folder_ / "gone" / "pack.mcpack");
  nowhere.Send();
  ASSERT_TRUE(PollUntilDone({&nowhere}));
  EXPECT_EQ(nowhere.Result(), HttpResult::DataProcessingError);
  EXPECT_TRUE(nowhere.CouldNotSave());
  EXPECT_THAT(nowhere.Error(), HasSubstr("cannot write"));
}

}  // namespace
}  // namespace NetTests
