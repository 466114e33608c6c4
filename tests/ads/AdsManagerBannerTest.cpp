// Banners: every ShowBanner loads a fresh primary banner in place of the last; HideBanner
// takes it away at once; CurrentBanner follows the banner's events.
#include <gtest/gtest.h>

#include <vector>

#include "ads/AdsAppFixture.h"

namespace {

using LoomwingMods::Ads::BannerShown;
using Platform::Ads::AdKind;
using Platform::Ads::AdNetwork;
using Platform::Ads::Outcome;
namespace Primary = Platform::Ads::Primary;
namespace Secondary = Platform::Ads::Secondary;

// Each test scripts the coming loads, calls the manager and runs a few frames. It then compares
// what the manager reports through CurrentBanner with what the presenter has on screen, since the
// two could drift apart.
class AdsBanner : public Testing::AdsAppFixture {
 protected:
  bool PrimaryBannerOnScreen() const { return presenter->State().IsBannerShowing(AdNetwork::Primary); }
};

TEST_F(AdsBanner, ALoadedBannerIsUpAtTheBottomInTheStandardSize) {
  // The fixture's profile has a fill rate of zero, so a load that is meant to succeed has to be
  // scripted before the call that requests it.
  Primary::Script::NextBannerLoad(Outcome::Fill);
  StartAds();
  ads->ShowBanner();
  EXPECT_TRUE(PrimaryRequestsOf(AdKind::Banner).empty()) << "the request waits for the update executor";
  runner.RunFrames(3);
  auto requests = PrimaryRequestsOf(AdKind::Banner);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].adUnitId, "banner-unit");
  EXPECT_EQ(ads->CurrentBanner(), BannerShown::AdMob);
  EXPECT_EQ(presenter->State().Banner(AdNetwork::Primary), Platform::Ads::AdSize::Banner);
}

TEST_F(AdsBanner, ShowingTwiceReplacesTheFirstBannerByAFreshOne) {
  // Two fills, one for each ShowBanner. With a single one the second load would fall back to the
  // profile and find nothing.
  Primary::Script::NextBannerLoad(Outcome::Fill, 0.0, 2);
  StartAds();
  ads->ShowBanner();
  runner.RunFrames(3);
  ads->ShowBanner();
  runner.RunFrames(3);
  EXPECT_EQ(PrimaryRequestsOf(AdKind::Banner).size(), 2u);
  EXPECT_EQ(ads->CurrentBanner(), BannerShown::AdMob);
  EXPECT_TRUE(PrimaryBannerOnScreen());
  // Had the first banner survived, it would still be on screen.
  ads->HideBanner();
  runner.RunFrames(2);
  EXPECT_FALSE(PrimaryBannerOnScreen());
  EXPECT_EQ(ads->CurrentBanner(), BannerShown::None);
}

TEST_F(AdsBanner, TheLastCallOfAFrameDecidesWhetherABannerIsUp) {
  struct Case {
    const char* calls;
    std::vector<bool> show;  // true: ShowBanner, false: HideBanner, all in one frame
    bool up;
  };
  const std::vector<Case> cases{
      {"show, hide", {true, false}, false},
      {"show, hide, show", {true, false, true}, true},
      {"hide, show", {false, true}, true},
  };
  for (const auto& c : cases) {
    Restart();
    // The longest case calls ShowBanner twice, so three fills are enough and a missing banner
    // cannot be due to a lack of fill.
    Primary::Script::NextBannerLoad(Outcome::Fill, 0.0, 3);
    StartAds();
    // No frame runs inside this loop, so a request is still waiting for the update executor when
    // the next call arrives. In {true, false} the hide has to win over a show that has not yet
    // sent its request.
    for (bool show : c.show) show ? ads->ShowBanner() : ads->HideBanner();
    runner.RunFrames(3);
    EXPECT_EQ(PrimaryBannerOnScreen(), c.up) << c.calls;
    EXPECT_EQ(ads->CurrentBanner(), c.up ? BannerShown::AdMob : BannerShown::None) << c.calls;
  }
}

TEST_F(AdsBanner, HidingBeforeAnyBannerDoesNothing) {
  StartAds();
  ads->HideBanner();
  ads->HideBanner();
  runner.RunFrames(2);
  EXPECT_EQ(ads->CurrentBanner(), BannerShown::None);
  EXPECT_TRUE(PrimaryRequestsOf(AdKind::Banner).empty());
  EXPECT_FALSE(presenter->State().IsAnyBannerShowing());
}

TEST_F(AdsBanner, FailedAndClosedBannersLeaveNoBannerUp) {
  StartAds();
  ads->ShowBanner();  // no fill
  runner.RunFrames(3);
  EXPECT_EQ(ads->CurrentBanner(), BannerShown::None);

  // The failed load before this must not block the next one, so a filled load follows on the same
  // manager.
  Primary::Script::NextBannerLoad(Outcome::Fill);
  ads->ShowBanner();
  runner.RunFrames(3);
  ASSERT_EQ(ads->CurrentBanner(), BannerShown::AdMob);
  // This close comes from the network and not from HideBanner, so CurrentBanner can return to None
  // only by following the event.
  Primary::Script::CloseBanner();
  runner.RunFrames(3);
  EXPECT_EQ(ads->CurrentBanner(), BannerShown::None);
}

TEST_F(AdsBanner, AHiddenBannerThatWasStillLoadingNeverAppears) {
  // The fill arrives one second after the request. The hide comes two frames in, and the two
  // seconds run afterwards pass the moment at which the banner would have appeared.
  Primary::Script::NextBannerLoad(Outcome::Fill, 1.0);
  StartAds();
  ads->ShowBanner();
  runner.RunFrames(2);
  ads->HideBanner();
  runner.RunFor(2.0);
  EXPECT_FALSE(PrimaryBannerOnScreen());
  EXPECT_EQ(ads->CurrentBanner(), BannerShown::None);
}

TEST_F(AdsBanner, WithTheSecondaryBannerSelectedBothCallsGoToTheAdapter) {
  Secondary::Script::NextBannerLoad(Outcome::Fill);
  StartAds();
  // CurrentBanner also acts as the selector: with UnityAds set, ShowBanner and HideBanner go to
  // the secondary network and no primary request is made.
  ads->SetCurrentBanner(BannerShown::UnityAds);
  ads->ShowBanner();
  runner.RunFrames(4);
  EXPECT_TRUE(presenter->State().IsBannerShowing(AdNetwork::Secondary));
  EXPECT_EQ(simulator->SecondaryBannerPosition(), Secondary::BannerPosition::BottomCenter);
  ads->HideBanner();
  runner.RunFrames(2);
  EXPECT_FALSE(presenter->State().IsBannerShowing(AdNetwork::Secondary));
  EXPECT_TRUE(PrimaryRequestsOf(AdKind::Banner).empty());
  // Hiding the secondary banner keeps the selection, whereas hiding a primary one sets
  // CurrentBanner to None.
  EXPECT_EQ(ads->CurrentBanner(), BannerShown::UnityAds);
}

}  // namespace
