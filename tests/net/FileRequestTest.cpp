// Reading local (packaged) files through file:// URLs, and building those URLs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "net/RequestPolling.h"
#include "platform/net/FileUrl.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

namespace NetTests {
namespace {

namespace fs = std::filesystem;
using Platform::FileUrl;
using Platform::HttpClient;
using Platform::HttpRequest;
using Platform::HttpResult;
using testing::HasSubstr;

class FileRequest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Unique per run: other builds of the project may run the same tests at the same time.
    folder_ = fs::temp_directory_path() /
              ("lw-net-" + std::string(test->name()) + "-" + std::to_string(std::random_device{}()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    savedSettings_ = HttpClient::Instance().Settings();
  }
  void TearDown() override {
    HttpClient::Instance().SetSettings(savedSettings_);
    fs::remove_all(folder_);
  }

  fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = folder_ / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  static std::vector<std::uint8_t> SomeBinary(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
      bytes[i] = static_cast<std::uint8_t>((i * 131) % 256);  // includes zero bytes
    }
    return bytes;
  }

  fs::path folder_;
  Platform::HttpSettings savedSettings_;
};

TEST_F(FileRequest, ReadsAnExistingFileByPolling) {
  const auto bytes = SomeBinary(300'000);
  HttpRequest request = HttpRequest::ForFile(Write("pack.mcaddon", bytes));
  request.Send();
  ASSERT_TRUE(PollUntilDone({&request}));
  EXPECT_EQ(request.Result(), HttpResult::Success) << request.Error();
  EXPECT_EQ(request.Bytes(), bytes);
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_FLOAT_EQ(request.Progress(), 1.0f);
  EXPECT_EQ(request.Error(), "");
}

TEST_F(FileRequest, WaitUntilDoneReadsAFile) {
  const auto bytes = SomeBinary(1000);
  HttpRequest request(FileUrl(Write("skin.mcpack", bytes)));
  request.WaitUntilDone();
  EXPECT_EQ(request.Result(), HttpResult::Success) << request.Error();
  EXPECT_EQ(request.Bytes(), bytes);
}

TEST_F(FileRequest, EmptyFileIsSuccessWithEmptyText) {
  HttpRequest request = HttpRequest::ForFile(Write("empty.json", {}));
  request.WaitUntilDone();
  EXPECT_EQ(request.Result(), HttpResult::Success) << request.Error();
  EXPECT_EQ(request.Text(), "");
}

TEST_F(FileRequest, UnreadablePathIsConnectionErrorNamingIt) {
  struct Case {
    fs::path path;
    const char* reason;
  };
  const std::vector<Case> cases{{folder_ / "addons" / "not there.mcaddon", "missing"}, {folder_, "folder"}};
  for (const Case& c : cases) {
    HttpRequest request = HttpRequest::ForFile(c.path);
    request.WaitUntilDone();
    EXPECT_EQ(request.Result(), HttpResult::ConnectionError) << c.path;
    EXPECT_THAT(request.Error(), HasSubstr(c.path.string()));
    EXPECT_THAT(request.Error(), HasSubstr(c.reason));
    EXPECT_TRUE(request.Bytes().empty());
  }
}

TEST_F(FileRequest, FileOverTheBodyCapIsDataProcessingError) {
  Platform::HttpSettings settings = HttpClient::Instance().Settings();
  settings.maxFileBodyBytes = 100;
  HttpClient::Instance().SetSettings(settings);
  HttpRequest request = HttpRequest::ForFile(Write("big.mcpack", SomeBinary(1000)));
  request.WaitUntilDone();
  EXPECT_EQ(request.Result(), HttpResult::DataProcessingError);
  EXPECT_THAT(request.Error(), HasSubstr("limit of 100 bytes"));
  EXPECT_TRUE(request.Bytes().empty());
}

TEST_F(FileRequest, FileWithAwkwardNameIsFound) {
  const std::vector<std::uint8_t> bytes{'o', 'k'};
  for (const char* name : {"with space.mcpack", "hash#and%percent?.mcpack", "plus+semi;colon.zip",
                           "\xD0\x9C\xD0\xBE\xD0\xB4 \xC3\xA7.mcaddon"}) {
    HttpRequest request = HttpRequest::ForFile(Write(name, bytes));
    request.WaitUntilDone();
    EXPECT_EQ(request.Result(), HttpResult::Success) << name << ": " << request.Error();
    EXPECT_EQ(request.Text(), "ok") << name;
  }
}

struct FileUrlCase {
  const char* path;
  const char* url;
};

class FileUrlEncoding : public testing::TestWithParam<FileUrlCase> {};

TEST_P(FileUrlEncoding, EncodesEveryByteOutsideTheUnreservedSet) {
  EXPECT_EQ(FileUrl(GetParam().path), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(Paths, FileUrlEncoding,
                         testing::Values(FileUrlCase{"/assets/addons/pack.mcaddon",
                                                     "file:///assets/addons/pack.mcaddon"},
                                         FileUrlCase{"/a b/c#d%e?.zip", "file:///a%20b/c%23d%25e%3F.zip"},
                                         FileUrlCase{"/x/./y/../z~_-.txt", "file:///x/z~_-.txt"},
                                         FileUrlCase{"/\xC3\xA7", "file:///%C3%A7"}));

TEST(FileUrlAbsolute, RelativePathIsMadeAbsolute) {
  const std::string url = FileUrl("assets/scene.json");
  EXPECT_EQ(url, FileUrl(fs::current_path() / "assets" / "scene.json"));
  EXPECT_EQ(url.rfind("file:///", 0), 0u);
}

}  // namespace
}  // namespace NetTests
