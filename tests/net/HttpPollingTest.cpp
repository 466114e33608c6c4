// Driving transfers from the frame loop: progress, never blocking, several at once, release
// mid-transfer, and the synchronous wait next to polled transfers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "net/HttpFixture.h"
#include "net/RequestPolling.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

namespace NetTests {
namespace {

using Platform::HttpClient;
using Platform::HttpRequest;
using Platform::HttpResult;

// A guard against a Poll that waits on the network, not a speed goal.
constexpr auto kPollMustReturnWithin = std::chrono::milliseconds(50);

using HttpPolling = HttpFixture;

TEST_F(HttpPolling, SlowBodyShowsRisingProgressWithoutBlockingPoll) {
  HttpRequest request(Url("/slow"));
  request.Send();
  std::vector<float> progress;
  auto& client = HttpClient::Instance();
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request.IsDone() && std::chrono::steady_clock::now() < giveUpAt) {
    const auto before = std::chrono::steady_clock::now();
    client.Poll();
    EXPECT_LT(std::chrono::steady_clock::now() - before, kPollMustReturnWithin);
    progress.push_back(request.Progress());
    client.WaitForActivity(client.SuggestedWaitSeconds());
  }
  ASSERT_TRUE(request.IsDone());
  EXPECT_EQ(request.Result(), HttpResult::Success) << request.Error();
  EXPECT_EQ(request.Bytes().size(), kSlowChunks * kSlowChunkBytes);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "progress went backwards";
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0.0f && p < 1.0f; }))
      << "no progress between 0 and 1 was seen";
  EXPECT_FLOAT_EQ(request.Progress(), 1.0f);
}

TEST_F(HttpPolling, WaitSuggestionFollowsRunningTransfers) {
  auto& client = HttpClient::Instance();
  EXPECT_FALSE(client.HasActiveTransfers());
  EXPECT_TRUE(std::isinf(client.SuggestedWaitSeconds()));

  HttpRequest request(Url("/slow"));
  request.Send();
  EXPECT_TRUE(client.HasActiveTransfers());
  EXPECT_GE(client.SuggestedWaitSeconds(), 0.0);
  EXPECT_LE(client.SuggestedWaitSeconds(), HttpClient::kMaxWaitWhileActiveSeconds);

  ASSERT_TRUE(PollUntilDone({&request}));
  EXPECT_FALSE(client.HasActiveTransfers());
  EXPECT_TRUE(std::isinf(client.SuggestedWaitSeconds()));
}

TEST_F(HttpPolling, TwoRequestsAtOnceBothFinish) {
  HttpRequest slow(Url("/slow"));
  HttpRequest hello(Url("/hello"));
  slow.Send();
  hello.Send();
  ASSERT_TRUE(PollUntilDone({&slow, &hello}));
  EXPECT_EQ(slow.Result(), HttpResult::Success);
  EXPECT_EQ(slow.Bytes().size(), kSlowChunks * kSlowChunkBytes);
  EXPECT_EQ(hello.Text(), kHelloBody);
}

TEST_F(HttpPolling, RequestDestroyedMidTransferIsReleased) {
  auto request = std::make_unique<HttpRequest>(Url("/slow"));
  request->Send();
  const HttpRequest* watched = request.get();
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto& client = HttpClient::Instance();
  while (watched->Progress() == 0.0f && !watched->IsDone() && std::chrono::steady_clock::now() < giveUpAt) {
    client.Poll();
    client.WaitForActivity(client.SuggestedWaitSeconds());
  }
  ASSERT_FALSE(watched->IsDone()) << "the body arrived before it could be cut off";
  ASSERT_GT(watched->Progress(), 0.0f);

  request.reset();
  EXPECT_FALSE(client.HasActiveTransfers());
  client.Poll();  // nothing left that refers to the released request

  // The client carries on with new work.
  HttpRequest next(Url("/hello"));
  next.Send();
  ASSERT_TRUE(PollUntilDone({&next}));
  EXPECT_EQ(next.Text(), kHelloBody);
}

TEST_F(HttpPolling, WaitUntilDoneFinishesWhileAnotherTransferRuns) {
  HttpRequest background(Url("/slow"));
  background.Send();
  HttpClient::Instance().Poll();

  HttpRequest waited(Url("/hello"));
  waited.WaitUntilDone();  // sends it, too
  EXPECT_TRUE(waited.IsDone());
  EXPECT_EQ(waited.Text(), kHelloBody);

  ASSERT_TRUE(PollUntilDone({&background}));
  EXPECT_EQ(background.Result(), HttpResult::Success);
  EXPECT_EQ(background.Bytes().size(), kSlowChunks * kSlowChunkBytes);
}

TEST_F(HttpPolling, WaitUntilDoneOnAnError) {
  HttpRequest request(Url("/missing"));
  request.Send();
  request.WaitUntilDone();
  EXPECT_EQ(request.Result(), HttpResult::ProtocolError);
  EXPECT_EQ(request.ResponseCode(), 404);
}

}  // namespace
}  // namespace NetTests
