#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services/ReviewDialog.h"
#include "platform/services/ReviewErrorCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TestInput.h"
#include "services/ReviewRequester.h"
#include "services/ReviewFixture.h"
#include "support/ExpectLog.h"

namespace {

using LoomwingMods::Core::Reviewer::ReviewRequester;
using Platform::Log::Level;
using Platform::Review::ReviewDialog;
using Platform::Review::ReviewDialogChoice;
using Platform::Review::ReviewErrorCode;
using Platform::Review::Script;
using Platform::UI::TestInput;

constexpr const char* kInfo = "Review flow info -> ";
constexpr const char* kInfoError = "Review flow info error! -> ";
constexpr const char* kResult = "Review flow result -> ";
constexpr const char* kResultError = "Review flow result error! -> ";

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

class ReviewRequest : public ::testing::Test, public Testing::ReviewFixture {
 protected:
  Level LevelOf(const std::string& text) const {
    for (const auto& line : log.Lines()) {
      if (line.text == text) return line.level;
    }
    ADD_FAILURE() << "no log line \"" << text << "\"";
    return Level::Info;
  }

  // A rate-us button as the install screens have one.
  Platform::UI::Button& RateUsButton() {
    auto& object = Box("RateUs", {100, 100, 300, 120}).Object();
    object.AddComponent<Platform::UI::Image>();
    auto& button = object.AddComponent<Platform::UI::Button>();
    button.OnClick().AddListener([] { ReviewRequester::RequestReview(); }).Release();
    return button;
  }
};

TEST_F(ReviewRequest, AFailedRequestLogsOneErrorLineAndNeverLaunches) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Review flow info error! -> "};
  for (ReviewErrorCode code : {ReviewErrorCode::ApiNotAvailable, ReviewErrorCode::PlayStoreNotFound,
                               ReviewErrorCode::NetworkError, ReviewErrorCode::InternalError}) {
    SCOPED_TRACE(Platform::Review::ToString(code));
    log.Clear();
    Script::NextRequestFails(code);
    ReviewRequester::RequestReview();
    runner.RunFor(5.0);

    std::string expected = kInfoError + Platform::Review::ToString(code);
    EXPECT_EQ(ReviewLines(), std::vector<std::string>{expected});
    EXPECT_EQ(LevelOf(expected), Level::Error);
  }
  EXPECT_EQ(presenter->ShownCount(), 0);
  EXPECT_TRUE(Store().Choices().empty());
}

TEST_F(ReviewRequest, NothingIsLoggedInsideTheCallOrBeforeTheStoreAnswers) {
  ReviewRequester::RequestReview();
  EXPECT_TRUE(ReviewLines().empty());
  runner.Step();
  EXPECT_TRUE(ReviewLines().empty());

  runner.RunFor(Script::kDefaultLatencySeconds + 0.05);
  ASSERT_EQ(ReviewLines().size(), 1u);
  EXPECT_TRUE(StartsWith(ReviewLines()[0], kInfo));
}

TEST_F(ReviewRequest, ASuccessfulRequestLogsTheInfoThenExactlyOneResult) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Review flow result error! -> "};
  struct Case {
    const char* name;
    std::function<void()> script;
    std::string result;
    Level level;
  };
  const std::vector<Case> cases = {
      {"the user rates in the dialog", [] {}, std::string(kResult) + "finished", Level::Info},
      {"the store shows no dialog", [] { Script::NextLaunchShowsNoDialog(); }, std::string(kResult) + "finished",
       Level::Info},
      {"the launch fails inside the store", [] { Script::NextLaunchFails(ReviewErrorCode::InternalError); },
       std::string(kResultError) + "InternalError", Level::Error},
      {"the store app is too old", [] { Script::NextLaunchFails(ReviewErrorCode::ApiNotAvailable); },
       std::string(kResultError) + "ApiNotAvailable", Level::Error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    c.script();
    ReviewRequester::RequestReview();
    runner.RunFor(10.0);

    auto lines = ReviewLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(StartsWith(lines[0], std::string(kInfo) + "ReviewInfo(")) << lines[0];
    EXPECT_EQ(LevelOf(lines[0]), Level::Info);
    EXPECT_EQ(lines[1], c.result);
    EXPECT_EQ(LevelOf(lines[1]), c.level);
  }
}

TEST_F(ReviewRequest, TheResultComesOnlyWhenTheDialogCloses) {
  ReviewRequester::RequestReview();
  runner.RunFor(2 * Script::kDefaultLatencySeconds + 0.05);
  EXPECT_EQ(presenter->ShownCount(), 1);
  EXPECT_EQ(log.CountStartingWith(kResult), 0);

  runner.RunFor(Platform::Review::AutoClosingReviewDialogPresenter::kDefaultOpenSeconds);
  EXPECT_EQ(log.CountStartingWith(kResult), 1);
  EXPECT_EQ(Store().Choices(), std::vector<ReviewDialogChoice>{{5}});
}

TEST_F(ReviewRequest, TwoPressesStartTwoIndependentRequests) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Review flow info error! -> NetworkError"};
  auto& button = RateUsButton();

  // Both succeed: two tickets, two results (the second launch meets the open dialog and the
  // store quietly declines to show another).
  TestInput::Tap(button);
  runner.Step();
  TestInput::Tap(button);
  runner.Step();
  runner.RunFor(10.0);
  auto infos = log.TextsStartingWith(kInfo);
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_NE(infos[0], infos[1]);
  EXPECT_EQ(log.CountStartingWith(kResult), 2);
  EXPECT_EQ(log.CountStartingWith("Review flow"), 4);

  // The first fails, the second is not affected.
  log.Clear();
  Script::NextRequestFails(ReviewErrorCode::NetworkError);
  TestInput::Tap(button);
  runner.Step();
  TestInput::Tap(button);
  runner.Step();
  runner.RunFor(10.0);
  auto lines = ReviewLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(kInfoError) + "NetworkError");
  EXPECT_TRUE(StartsWith(lines[1], kInfo));
  EXPECT_EQ(lines[2], std::string(kResult) + "finished");
}

TEST_F(ReviewRequest, TappingTheWindowDialogEndsTheFlow) {
  struct Case {
    const char* name;
    std::function<Platform::UI::Button&(ReviewDialog&)> choose;
    ReviewDialogChoice choice;
  };
  const std::vector<Case> cases = {
      {"four stars", [](ReviewDialog& d) -> Platform::UI::Button& { return d.StarButton(4); }, {4}},
      {"one star", [](ReviewDialog& d) -> Platform::UI::Button& { return d.StarButton(1); }, {1}},
      {"not now", [](ReviewDialog& d) -> Platform::UI::Button& { return d.NotNowButton(); }, {0}},
  };
  UseWindowDialog();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    ReviewRequester::RequestReview();
    runner.RunFor(3.0);
    ReviewDialog* dialog = ReviewDialog::Find(*scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(log.CountStartingWith(kResult), 0) << "the store waits for the user";

    TestInput::Tap(c.choose(*dialog));
    runner.Step();
    EXPECT_EQ(log.CountStartingWith(kResult), 1);
    EXPECT_EQ(ReviewDialog::Find(*scene), nullptr);
    EXPECT_EQ(Store().Choices().back(), c.choice);
    runner.Step();
    EXPECT_EQ(scene->FindObject(ReviewDialog::kObjectName), nullptr);
  }
}

}  // namespace
