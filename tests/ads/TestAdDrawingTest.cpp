/*
 * Draws the test ads offscreen over the sample scene and judges them by the colour of single
 * pixels. The fixture starts the ad SDK before each test; Show then scripts a fill, loads the ad
 * and leaves it on the screen, and the tests save a screenshot and compare pixels read through At.
 * Points are in pixels with y counted from the bottom edge, so a bottom banner is found at y = 10.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "ads/AdsTestSupport.h"
#include "platform/ads/AdSimulator.h"
#include "platform/ads/WindowAdPresenter.h"
#include "platform/ads/primary/BannerView.h"
#include "platform/ads/primary/InterstitialAd.h"
#include "platform/ads/primary/MobileAds.h"
#include "platform/ads/primary/RewardedAd.h"
#include "platform/ads/primary/Script.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/headless/HeadlessCanvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestInput.h"
#include "platform/host/SampleScene.h"
#include "support/SceneFixture.h"

namespace {

using namespace Platform::Ads;
using namespace Platform::Ads::Primary;
using Platform::Render::Pixel;

// The sample screen with the window's test ads over it, drawn offscreen.
class TestAdDrawing : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the simulator exists before Initialize
  // is called. The frame at the end lets the scripted initialization finish before a test loads an
  // ad.
  TestAdDrawing() {
    Platform::UI::Screen::Reset();
    Script::NextInitialization(0.0);
    MobileAds::Initialize([](InitializationStatus) {});
    host.RunFrames(1);
  }
  ~TestAdDrawing() override { Platform::UI::Screen::Reset(); }

  std::string Shot(const char* name) const { return std::string(LW_TEST_OUTPUT_DIR) + "/" + name; }
  Pixel At(float x, float y) { return host.Canvas().PixelAt({x, y}); }
  // Each channel may be off by up to 8: for an expected 18, 26 passes and 27 does not.
  static bool Near(const Pixel& pixel, int r, int g, int b) {
    return std::abs(pixel.r - r) <= 8 && std::abs(pixel.g - g) <= 8 && std::abs(pixel.b - b) <= 8;
  }
  static std::string Describe(const Pixel& p) {
    return "rgb(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
  }
  template <class Ad>
  std::unique_ptr<Ad> Show(AdKind kind) {
    auto ad = std::make_unique<Ad>("ca-test-unit");
    // The outcome must be scripted before LoadAd, and the frame after the load delivers the fill
    // before the ad is shown.
    Script::NextLoad(kind, Outcome::Fill);
    ad->LoadAd(AdRequest{});
    host.RunFrames(1);
    ad->Show();
    host.RunFrames(1);
    return ad;
  }

  // The members that follow are built from this fixture's scene, so it must be declared first; it
  // is then also destroyed last.
  Testing::SceneFixture fixture;
  Platform::Host::HeadlessHost host{*fixture.scene, fixture.clock};
  Platform::Host::SampleScene app{*fixture.scene};
  WindowAdPresenter presenter{*fixture.scene};
  AdSimulator simulator{*fixture.scene, presenter};
};

TEST_F(TestAdDrawing, AnInterstitialIsDrawnOverTheWholeAppAndGoesWhenClosed) {
  auto ad = Show<InterstitialAd>(AdKind::Interstitial);
  ASSERT_TRUE(host.Screenshot(Shot("test-interstitial.png")));
  Pixel backdrop = At(540, 100);
  Pixel art = At(540, 700);
  EXPECT_TRUE(Near(backdrop, 18, 23, 33)) << Describe(backdrop);
  EXPECT_TRUE(Near(art, 38, 99, 235)) << Describe(art);

  Platform::UI::TestInput::Tap(presenter.CloseButton());
  host.RunFrames(2);
  ASSERT_TRUE(host.Screenshot(Shot("test-interstitial-closed.png")));
  EXPECT_FALSE(Near(At(540, 100), 18, 23, 33)) << Describe(At(540, 100));
}

TEST_F(TestAdDrawing, ARewardedAdAndABannerAreDrawnToo) {
  auto ad = Show<RewardedAd>(AdKind::Rewarded);
  host.RunFor(1.0);
  ASSERT_TRUE(host.Screenshot(Shot("test-rewarded.png")));
  Pixel art = At(540, 700);
  EXPECT_TRUE(Near(art, 148, 51, 235)) << Describe(art);

  BannerView banner("ca-test-banner", AdSize::Banner, AdPosition::Bottom);
  Script::NextBannerLoad(Outcome::Fill);
  banner.LoadAd(AdRequest{});
  host.RunFrames(2);
  EXPECT_TRUE(Near(At(200, 10), 18, 23, 33)) << "the full-screen ad covers the banner: " << Describe(At(200, 10));

  // With the second run above this makes six, past the five-second countdown during which a
  // rewarded ad has no close button.
  host.RunFor(5.0);
  Platform::UI::TestInput::Tap(presenter.CloseButton());
  host.RunFrames(2);
  ASSERT_TRUE(host.Screenshot(Shot("test-banner.png")));
  // The strip spans x = 60 to 1020, since (1080 - 960) / 2 = 60, so x = 200 lies on it and x = 20
  // beside it.
  Pixel strip = At(200, 10);
  EXPECT_TRUE(Near(strip, 245, 158, 10)) << Describe(strip);
  EXPECT_FALSE(Near(At(20, 10), 245, 158, 10));  // 960 of 1080 pixels wide, centred
}

}  // namespace
