/*
 * Checks how a full-screen ad and the banners are shown and taken down, with the scene's clock
 * stepped by hand. The fixture collects each ad's closing result in a list, so a test can count
 * the closings and see whether the ad was watched to its end. A last test drives the state object
 * directly, passing in its own times instead of using a scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/ads/AdPresentationState.h"
#include "platform/ads/ScriptedPresenter.h"
#include "support/SceneFixture.h"

namespace {

using namespace Platform::Ads;

class Presenter : public ::testing::Test, public Testing::SceneFixture {
 protected:
  void Present(FullScreenKind kind, double countdown) {
    presenter.PresentFullScreen(kind, "label", countdown, [this](FullScreenEnd end) { ends.push_back(end); });
  }
  ScriptedPresenter presenter{*scene};
  std::vector<FullScreenEnd> ends;
};

TEST_F(Presenter, ARewardedAdCountsDownBeforeItMayBeClosed) {
  runner.Step();
  // The ad must stay up while the countdown is read: 5 s at first, 3 s after 2 s, and exactly zero
  // after 5 s. Running out only permits closing; the ad stays up until CloseNow, and a second
  // CloseNow finds nothing to close and adds no result.
  presenter.KeepOpen();
  Present(FullScreenKind::Rewarded, 5.0);
  EXPECT_DOUBLE_EQ(presenter.CountdownRemaining(), 5.0);
  EXPECT_FALSE(presenter.State().CanClose(scene->Time()));
  runner.RunFor(2.0);
  EXPECT_NEAR(presenter.CountdownRemaining(), 3.0, 1e-9);
  runner.RunFor(3.0);
  EXPECT_EQ(presenter.CountdownRemaining(), 0.0);
  EXPECT_TRUE(presenter.State().CanClose(scene->Time()));
  EXPECT_TRUE(presenter.IsFullScreenShowing());
  EXPECT_TRUE(presenter.CloseNow());
  EXPECT_FALSE(presenter.CloseNow());
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0].watchedToEnd);
}

TEST_F(Presenter, TheStandInUserClosesByItsRule) {
  struct Case {
    const char* name;
    std::function<void()> rule;
    FullScreenKind kind;
    double closesAfter;  // seconds after appearing
    bool watchedToEnd;
  };
  const std::vector<Case> cases{
      {"default, interstitial", [this] { presenter.CloseWhenAllowed(); }, FullScreenKind::Interstitial, 0.5, true},
      {"default, rewarded", [this] { presenter.CloseWhenAllowed(); }, FullScreenKind::Rewarded, 5.5, true},
      {"after 1 s, rewarded", [this] { presenter.CloseAfter(1.0); }, FullScreenKind::Rewarded, 1.0, false},
      {"after 7 s, rewarded", [this] { presenter.CloseAfter(7.0); }, FullScreenKind::Rewarded, 7.0, true},
  };
  runner.Step();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ends.clear();
    c.rule();
    // An interstitial has no countdown, so the default rule closes it at 0 + 0.5 s, and a rewarded
    // ad at 5 + 0.5 s. Closing at 1 s falls inside the 5 s countdown and so counts as not watched.
    Present(c.kind, c.kind == FullScreenKind::Rewarded ? 5.0 : 0.0);
    double shownAt = scene->Time();
    ASSERT_TRUE(runner.RunUntil([&] { return !presenter.IsFullScreenShowing(); }, 10.0));
    // A closing is noticed only between frames, so the measured time may be off by up to one
    // frame.
    EXPECT_NEAR(scene->Time() - shownAt, c.closesAfter, runner.FrameSeconds() + 1e-9);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].watchedToEnd, c.watchedToEnd);
  }
  EXPECT_EQ(presenter.FullScreenHistory().size(), cases.size());
}

TEST_F(Presenter, BannersAreKeptPerNetwork) {
  presenter.ShowBanner(AdNetwork::Primary, AdSize::Banner);
  presenter.ShowBanner(AdNetwork::Secondary, AdSize{300, 50});
  presenter.HideBanner(AdNetwork::Primary);
  EXPECT_FALSE(presenter.State().IsBannerShowing(AdNetwork::Primary));
  EXPECT_EQ(presenter.State().Banner(AdNetwork::Secondary), (AdSize{300, 50}));
  presenter.HideBanner(AdNetwork::Secondary);
  EXPECT_FALSE(presenter.State().IsAnyBannerShowing());
}

TEST(PresentationState, AClosedCallbackMayPresentTheNextAd) {
  AdPresentationState state;
  int closed = 0;
  state.BeginFullScreen(
      FullScreenKind::Interstitial, "first", 0.0,
      [&](FullScreenEnd) {
        // The first ad must already be cleared when its callback runs, or the second could not
        // begin from inside it.
        ++closed;
        state.BeginFullScreen(
            FullScreenKind::Interstitial, "second", 0.0, [&](FullScreenEnd) { ++closed; }, 1.0);
      },
      0.0);
  EXPECT_TRUE(state.CloseFullScreen(1.0));
  EXPECT_EQ(state.CurrentFullScreen()->label, "second");
  EXPECT_TRUE(state.CloseFullScreen(2.0));
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(state.FullScreenShownCount(), 2);
}

}  // namespace
