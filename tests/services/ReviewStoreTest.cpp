#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ReviewDialog.h"
#include "platform/services/ReviewErrorCode.h"
#include "platform/services/ReviewManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TestInput.h"
#include "services/ReviewFixture.h"

namespace {

using Platform::Review::AsyncOperation;
using Platform::Review::Empty;
using Platform::Review::Result;
using Platform::Review::ReviewDialog;
using Platform::Review::ReviewErrorCode;
using Platform::Review::ReviewInfo;
using Platform::Review::ReviewManager;
using Platform::Review::Script;
using Platform::UI::TestInput;

class ReviewStore : public ::testing::Test, public Testing::ReviewFixture {
 protected:
  // Runs a request to its end and returns what it completed with.
  Result<ReviewInfo> Request(ReviewManager& manager) {
    std::optional<Result<ReviewInfo>> outcome;
    manager.RequestReviewFlow().OnCompleted([&](const Result<ReviewInfo>& r) { outcome = r; });
    EXPECT_TRUE(runner.RunUntil([&] { return outcome.has_value(); }, 5.0));
    return outcome.value_or(Result<ReviewInfo>::Failure(ReviewErrorCode::InternalError));
  }

  Result<Empty> Launch(ReviewManager& manager, const std::optional<ReviewInfo>& info) {
    std::optional<Result<Empty>> outcome;
    manager.LaunchReviewFlow(info).OnCompleted([&](const Result<Empty>& r) { outcome = r; });
    EXPECT_TRUE(runner.RunUntil([&] { return outcome.has_value(); }, 5.0));
    return outcome.value_or(Result<Empty>::Failure(ReviewErrorCode::InternalError));
  }

  std::shared_ptr<ReviewManager> manager = ReviewManager::Create();
};

TEST(ReviewErrorCodeNames, EveryCodeHasItsName) {
  const std::vector<std::pair<ReviewErrorCode, std::string>> names = {
      {ReviewErrorCode::NoError, "NoError"},
      {ReviewErrorCode::ApiNotAvailable, "ApiNotAvailable"},
      {ReviewErrorCode::PlayStoreNotFound, "PlayStoreNotFound"},
      {ReviewErrorCode::InvalidRequest, "InvalidRequest"},
      {ReviewErrorCode::NetworkError, "NetworkError"},
      {ReviewErrorCode::InternalError, "InternalError"},
  };
  for (const auto& [code, name] : names) EXPECT_EQ(Platform::Review::ToString(code), name);
}

TEST_F(ReviewStore, ARequestCompletesOnceAfterTheLatencyNeverInsideTheCall) {
  Script::SetLatency(0.5);
  int calls = 0;
  auto operation = manager->RequestReviewFlow();
  operation.OnCompleted([&](const Result<ReviewInfo>&) { ++calls; });
  EXPECT_FALSE(operation.IsDone());

  runner.RunFor(0.45);
  EXPECT_EQ(calls, 0);
  runner.RunFor(0.1);
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(operation.IsDone());
  EXPECT_TRUE(operation.GetResult().IsSuccess());
  ASSERT_TRUE(operation.GetResult().value.has_value());
  EXPECT_EQ(operation.GetResult().value->ToString().rfind("ReviewInfo(id ", 0), 0u);

  runner.RunFor(1.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(ReviewStore, AHandlerAttachedAfterTheEndRunsOnAComingFrame) {
  auto operation = manager->RequestReviewFlow();
  runner.RunFor(1.0);
  ASSERT_TRUE(operation.IsDone());

  int calls = 0;
  operation.OnCompleted([&](const Result<ReviewInfo>&) { ++calls; });
  EXPECT_EQ(calls, 0);
  runner.Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(ReviewStore, ScriptedOutcomesAreUsedOnceInOrder) {
  Script::NextRequestFails(ReviewErrorCode::PlayStoreNotFound);
  Script::NextRequestFails(ReviewErrorCode::NetworkError);
  EXPECT_EQ(Request(*manager).error, ReviewErrorCode::PlayStoreNotFound);
  EXPECT_EQ(Request(*manager).error, ReviewErrorCode::NetworkError);
  auto success = Request(*manager);
  EXPECT_TRUE(success.IsSuccess());
  EXPECT_FALSE(Request(*manager).value->Id() == success.value->Id()) << "each request gets its own ticket";
}

TEST_F(ReviewStore, ReviewInformationIsGoodForOneLaunchOnly) {
  auto info = Request(*manager).value;
  ASSERT_TRUE(info.has_value());

  EXPECT_EQ(Launch(*manager, std::nullopt).error, ReviewErrorCode::InvalidRequest);
  EXPECT_EQ(Launch(*manager, ReviewInfo(999, 0.0)).error, ReviewErrorCode::InvalidRequest);
  EXPECT_EQ(Launch(*manager, info).error, ReviewErrorCode::NoError);
  EXPECT_EQ(Launch(*manager, info).error, ReviewErrorCode::InvalidRequest);
  EXPECT_EQ(presenter->ShownCount(), 1);
}

TEST_F(ReviewStore, AClientLivesUntilItsOperationHasCompleted) {
  std::weak_ptr<ReviewManager> watched = manager;
  auto operation = manager->RequestReviewFlow();
  manager.reset();
  EXPECT_FALSE(watched.expired()) << "the request in flight keeps its client";

  runner.RunFor(1.0);
  EXPECT_TRUE(operation.IsDone());
  EXPECT_TRUE(watched.expired());
}

TEST_F(ReviewStore, TheWindowDialogSwallowsTapsMeantForTheAppBelow) {
  UseWindowDialog();
  auto& object = Box("AppButton", {0, 0, 1080, 1920}).Object();
  object.AddComponent<Platform::UI::Image>();
  int appClicks = 0;
  object.AddComponent<Platform::UI::Button>().OnClick().AddListener([&] { ++appClicks; }).Release();

  auto info = Request(*manager).value;
  bool finished = false;
  manager->LaunchReviewFlow(info).OnCompleted([&](const Result<Empty>&) { finished = true; });
  runner.RunFor(1.0);
  ReviewDialog* dialog = ReviewDialog::Find(*scene);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Store().IsDialogOpen());

  TestInput::TapAt({40, 40});  // the backdrop, outside the panel
  runner.Step();
  EXPECT_EQ(appClicks, 0);
  EXPECT_FALSE(finished);

  TestInput::Tap(dialog->StarButton(5));
  runner.Step();
  EXPECT_TRUE(finished);
  EXPECT_FALSE(Store().IsDialogOpen());
  runner.Step();
  TestInput::TapAt({40, 40});
  runner.Step();
  EXPECT_EQ(appClicks, 1) << "the dialog is gone";
}

TEST_F(ReviewStore, EndingTheSceneWithTheDialogOpenIsSafe) {
  UseWindowDialog();
  auto info = Request(*manager).value;
  bool finished = false;
  manager->LaunchReviewFlow(info).OnCompleted([&](const Result<Empty>&) { finished = true; });
  runner.RunFor(1.0);
  ASSERT_NE(ReviewDialog::Find(*scene), nullptr);
  NewScene();
  runner.RunFor(1.0);
  EXPECT_FALSE(finished) << "operations of an ended scene never complete";

  // A client of the ended scene fails on a coming frame instead of touching what is gone.
  std::optional<ReviewErrorCode> late;
  manager->RequestReviewFlow().OnCompleted([&](const Result<ReviewInfo>& r) { late = r.error; });
  EXPECT_FALSE(late.has_value());
  runner.Step();
  EXPECT_EQ(late, ReviewErrorCode::InternalError);
}

}  // namespace
