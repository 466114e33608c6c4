// How a finished web request reports its outcome: result, body, status and error text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "net/HttpFixture.h"
#include "net/RequestPolling.h"
#include "platform/log/LogCapture.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "support/ExpectLog.h"

namespace NetTests {
namespace {

using Platform::HttpClient;
using Platform::HttpRequest;
using Platform::HttpResult;
using testing::HasSubstr;
using testing::Not;

struct OutcomeCase {
  const char* name;
  const char* path;
  HttpResult result;
  std::string text;  // expected Text(); failures always give empty text
  long responseCode;
  const char* errorPart;  // expected in Error(); "" means Error() is empty
  std::optional<std::uint64_t> maxBodyBytes = std::nullopt;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class HttpOutcome : public HttpFixture, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(HttpOutcome, IsReportedOnceDone) {
  const OutcomeCase& c = GetParam();
  if (c.maxBodyBytes) {
    SetMaxBodyBytes(*c.maxBodyBytes);
  }
  HttpRequest request(Url(c.path));
  request.Send();
  ASSERT_TRUE(PollUntilDone({&request})) << "request did not finish";

  EXPECT_EQ(request.Result(), c.result) << Platform::ToString(request.Result()) << ": " << request.Error();
  EXPECT_EQ(request.Text(), c.text);
  EXPECT_EQ(request.ResponseCode(), c.responseCode);
  EXPECT_FLOAT_EQ(request.Progress(), 1.0f);
  if (std::string(c.errorPart).empty()) {
    EXPECT_EQ(request.Error(), "");
  } else {
    EXPECT_THAT(request.Error(), HasSubstr(c.errorPart));
    // An error body (error page, cut-off body) is never handed out as content.
    EXPECT_TRUE(request.Bytes().empty());
  }
  EXPECT_FALSE(HttpClient::Instance().HasActiveTransfers());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, HttpOutcome,
    testing::Values(
        OutcomeCase{"Body", "/hello", HttpResult::Success, kHelloBody, 200, ""},
        OutcomeCase{"EmptyBody", "/empty", HttpResult::Success, "", 200, ""},
        OutcomeCase{"ByteOrderMarkDropped", "/bom", HttpResult::Success, "{\"key\":1}", 200, ""},
        OutcomeCase{"NotFound", "/missing", HttpResult::ProtocolError, "", 404, "HTTP 404"},
        OutcomeCase{"ServerError", "/broken", HttpResult::ProtocolError, "", 500, "HTTP 500"},
        OutcomeCase{"RedirectFollowed", "/redirect", HttpResult::Success, kHelloBody, 200, ""},
        OutcomeCase{"RedirectLoop", "/loop", HttpResult::ConnectionError, "", 302, "too many redirects"},
        OutcomeCase{"RedirectToFileRefused", "/to-file", HttpResult::ConnectionError, "", 302, "refused"},
        OutcomeCase{"AnnouncedBodyOverCap", "/big-announced", HttpResult::DataProcessingError, "", 200,
                    "larger than the limit of 1024 bytes", 1024},
        OutcomeCase{"StreamedBodyOverCap", "/big-chunked", HttpResult::DataProcessingError, "", 200,
                    "larger than the limit of 1024 bytes", 1024},
        OutcomeCase{"BodyExactlyAtCap", "/big-announced", HttpResult::Success,
                    std::string(kBigBodyBytes, 'x'), 200, "", kBigBodyBytes}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

using HttpRequestBehaviour = HttpFixture;

TEST_F(HttpRequestBehaviour, RefusedConnectionIsConnectionError) {
  const int port = Testing::UnusedLoopbackPort();
  ASSERT_GT(port, 0);
  HttpRequest request("http://127.0.0.1:" + std::to_string(port) + "/hello");
  request.Send();
  ASSERT_TRUE(PollUntilDone({&request}));
  EXPECT_EQ(request.Result(), HttpResult::ConnectionError);
  EXPECT_THAT(request.Error(), HasSubstr(std::to_string(port)));
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_TRUE(request.Bytes().empty());
}

TEST_F(HttpRequestBehaviour, RedirectToFileStaysRefusedEvenWhenFileIsListedAsAllowed) {
  Platform::HttpSettings settings = HttpClient::Instance().Settings();
  settings.allowedSchemes = {"http", "https", "FILE"};
  HttpClient::Instance().SetSettings(settings);
  HttpRequest request(Url("/to-file"));
  request.Send();
  ASSERT_TRUE(PollUntilDone({&request}));
  EXPECT_EQ(request.Result(), HttpResult::ConnectionError);
  EXPECT_THAT(request.Error(), HasSubstr("file:///etc/passwd"));
  EXPECT_TRUE(request.Bytes().empty());
}

TEST_F(HttpRequestBehaviour, SendsTheConfiguredUserAgent) {
  HttpRequest request(Url("/agent"));
  request.Send();
  ASSERT_TRUE(PollUntilDone({&request}));
  EXPECT_EQ(request.Text(), "LoomwingMods/0.1");
}

TEST_F(HttpRequestBehaviour, ErrorTextCarriesNoCredentialsOrQuery) {
  HttpRequest request("http://player:hunter2@127.0.0.1:" + std::to_string(server_.Port()) +
                      "/missing?token=s3cr3t");
  request.Send();
  ASSERT_TRUE(PollUntilDone({&request}));
  EXPECT_EQ(request.Result(), HttpResult::ProtocolError);
  EXPECT_THAT(request.Error(), HasSubstr("/missing"));
  EXPECT_THAT(request.Error(), Not(HasSubstr("hunter2")));
  EXPECT_THAT(request.Error(), Not(HasSubstr("s3cr3t")));
}

TEST_F(HttpRequestBehaviour, SecondSendIsIgnoredWithAWarning) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning,
                              "HttpRequest::Send called again for a request already sent"};
  Platform::LogCapture log;
  HttpRequest request(Url("/hello"));
  request.Send();
  request.Send();
  ASSERT_TRUE(PollUntilDone({&request}));
  EXPECT_EQ(request.Result(), HttpResult::Success);
  EXPECT_EQ(log.CountStartingWith("HttpRequest::Send called again"), 1);
}

TEST_F(HttpRequestBehaviour, UnsentRequestIsInProgressWithNothingToShow) {
  HttpRequest request(Url("/hello"));
  EXPECT_FALSE(request.IsDone());
  EXPECT_EQ(request.Result(), HttpResult::InProgress);
  EXPECT_FLOAT_EQ(request.Progress(), 0.0f);
  EXPECT_TRUE(request.Bytes().empty());
  EXPECT_EQ(request.Error(), "");
}

TEST_F(HttpRequestBehaviour, AbortEndsARunningRequest) {
  HttpRequest request(Url("/slow"));
  request.Send();
  HttpClient::Instance().Poll();
  ASSERT_FALSE(request.IsDone());
  request.Abort();
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.Result(), HttpResult::ConnectionError);
  EXPECT_THAT(request.Error(), HasSubstr("aborted"));
  EXPECT_TRUE(request.Bytes().empty());
  EXPECT_FALSE(HttpClient::Instance().HasActiveTransfers());
  request.Abort();  // a second abort changes nothing
  EXPECT_EQ(request.Result(), HttpResult::ConnectionError);
}

TEST_F(HttpRequestBehaviour, MovedRequestKeepsRunning) {
  HttpRequest first(Url("/hello"));
  first.Send();
  HttpRequest moved = std::move(first);
  ASSERT_TRUE(PollUntilDone({&moved}));
  EXPECT_EQ(moved.Text(), kHelloBody);
}

struct RefusedUrlCase {
  const char* name;
  const char* url;
  const char* errorPart;
};

void PrintTo(const RefusedUrlCase& c, std::ostream* out) { *out << c.name; }

class RefusedUrl : public testing::TestWithParam<RefusedUrlCase> {};

// Refused before anything is sent: done at once, no transfer left running, never a crash.
TEST_P(RefusedUrl, EndsAtSendWithConnectionError) {
  const RefusedUrlCase& c = GetParam();
  HttpRequest request(c.url);
  request.Send();
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.Result(), HttpResult::ConnectionError);
  EXPECT_THAT(request.Error(), HasSubstr(c.errorPart));
  EXPECT_TRUE(request.Bytes().empty());
  EXPECT_FALSE(HttpClient::Instance().HasActiveTransfers());
}

INSTANTIATE_TEST_SUITE_P(
    Urls, RefusedUrl,
    testing::Values(RefusedUrlCase{"Empty", "", "malformed URL"},
                    RefusedUrlCase{"NoScheme", "not a url at all", "malformed URL"},
                    RefusedUrlCase{"NoHost", "http://", "malformed URL"},
                    RefusedUrlCase{"Ftp", "ftp://127.0.0.1/file.zip", "scheme 'ftp' is not allowed"},
                    RefusedUrlCase{"Gopher", "gopher://127.0.0.1/", "scheme 'gopher' is not allowed"},
                    RefusedUrlCase{"UnknownScheme", "foo://bar/baz", "scheme 'foo' is not allowed"},
                    RefusedUrlCase{"Dict", "DICT://127.0.0.1/", "scheme 'dict' is not allowed"}),
    [](const testing::TestParamInfo<RefusedUrlCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace NetTests
