#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "platform/ads/AdSimulator.h"
#include "platform/ads/WindowAdPresenter.h"
#include "platform/ads/primary/BannerView.h"
#include "platform/ads/primary/InterstitialAd.h"
#include "platform/ads/primary/MobileAds.h"
#include "platform/ads/primary/RewardedAd.h"
#include "platform/ads/primary/Script.h"
#include "platform/ads/secondary/Advertisement.h"
#include "platform/ads/secondary/Banner.h"
#include "platform/ads/secondary/Script.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Input.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestInput.h"
#include "support/UIFixture.h"

namespace {

using namespace Platform::Ads;
using namespace Platform::Ads::Primary;
using Platform::UI::TestInput;
using Testing::Journal;

// The app's UI (one full-screen button on the fixture's canvas) with the window's test ads
// drawn over it.
class WindowTestAds : public ::testing::Test, public Testing::UIFixture {
 protected:
  WindowTestAds() {
    auto& object = Box("AppButton", {0, 0, 1080, 1920}).Object();
    object.AddComponent<Platform::UI::Image>();
    object.AddComponent<Platform::UI::Button>().OnClick().AddListener([this] { journal.Add("app clicked"); }).Release();
    Script::NextInitialization(0.0);
    MobileAds::Initialize([](InitializationStatus) {});
    runner.Step();
  }

  // A loaded full-screen ad of `Ad`'s kind, shown and up.
  template <class Ad>
  std::unique_ptr<Ad> ShowLoaded(AdKind kind) {
    auto ad = std::make_unique<Ad>("unit");
    ad->OnAdClosed.AddListener([this] { journal.Add("closed"); }).Release();
    Script::NextLoad(kind, Outcome::Fill);
    ad->LoadAd(AdRequest{});
    runner.Step();
    ad->Show();
    runner.Step();
    return ad;
  }

  bool IsUp(const Platform::SceneObject& object) const { return object.ActiveInHierarchy(); }

  Journal journal;
  WindowAdPresenter presenter{*scene};
  AdSimulator simulator{*scene, presenter};
};

TEST_F(WindowTestAds, AnInterstitialCoversTheAppUntilItsCloseButtonIsTapped) {
  auto ad = ShowLoaded<InterstitialAd>(AdKind::Interstitial);
  ASSERT_TRUE(IsUp(presenter.FullScreenPanel()));
  EXPECT_TRUE(IsUp(presenter.CloseButton().Object()));
  EXPECT_FALSE(IsUp(presenter.CountdownLabel().Object()));
  EXPECT_EQ(presenter.TitleLabel().Text(), "Interstitial");
  EXPECT_NE(presenter.DetailLabel().Text().find("unit"), std::string::npos);
  auto* badge = presenter.FullScreenPanel().FindInTree("TestAdBadgeText");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->GetComponent<Platform::UI::RichTextLabel>()->Text(), "Test ad");

  TestInput::TapAt({540, 400});  // the app's button lies below the ad
  runner.Step();
  EXPECT_TRUE(journal.Texts().empty());

  TestInput::Tap(presenter.CloseButton());
  runner.Step();
  EXPECT_FALSE(IsUp(presenter.FullScreenPanel()));
  EXPECT_FALSE(simulator.IsFullScreenShowing());
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"closed"}));

  TestInput::TapAt({540, 400});
  runner.Step();
  EXPECT_EQ(journal.Texts().back(), "app clicked");
}

TEST_F(WindowTestAds, ARewardedAdCountsDownBeforeItCanBeClosed) {
  auto ad = ShowLoaded<RewardedAd>(AdKind::Rewarded);
  ad->OnUserEarnedReward.AddListener([this](const Reward&) { journal.Add("reward"); }).Release();
  EXPECT_EQ(presenter.TitleLabel().Text(), "Rewarded video");
  EXPECT_EQ(presenter.CountdownLabel().Text(), "Reward in 5 s");
  EXPECT_FALSE(IsUp(presenter.CloseButton().Object()));
  auto closeSpot = TestInput::CenterOf(presenter.CloseButton());

  runner.RunFor(2.0);
  EXPECT_EQ(presenter.CountdownLabel().Text(), "Reward in 3 s");
  TestInput::TapAt(closeSpot);
  runner.Step();
  EXPECT_TRUE(IsUp(presenter.FullScreenPanel()));
  EXPECT_TRUE(journal.Texts().empty());

  runner.RunFor(3.0);
  EXPECT_FALSE(IsUp(presenter.CountdownLabel().Object()));
  ASSERT_TRUE(IsUp(presenter.CloseButton().Object()));
  TestInput::Tap(presenter.CloseButton());
  runner.Step();
  EXPECT_FALSE(IsUp(presenter.FullScreenPanel()));
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(WindowTestAds, TheKeyboardReachesOnlyWhatTheAdOffers) {
  using Platform::UI::FocusNavigator;
  using Platform::UI::Key;
  auto key = [this](Key which) {
    Platform::UI::Input::Of(*scene).InjectKey(which);
    runner.Step();
  };
  key(Key::Tab);
  ASSERT_EQ(FocusNavigator::Of(*scene).Focused()->Name(), "AppButton");

  auto ad = ShowLoaded<RewardedAd>(AdKind::Rewarded);
  EXPECT_EQ(FocusNavigator::Of(*scene).Focused(), nullptr);  // the app lies beneath the ad now
  key(Key::Tab);
  key(Key::Enter);
  EXPECT_EQ(FocusNavigator::Of(*scene).Focused(), nullptr);  // nothing to reach while it counts down
  EXPECT_TRUE(journal.Texts().empty());

  runner.RunFor(5.0);
  key(Key::Tab);
  ASSERT_NE(FocusNavigator::Of(*scene).Focused(), nullptr);
  EXPECT_EQ(FocusNavigator::Of(*scene).Focused(), &presenter.CloseButton().Object());
  key(Key::Tab);  // the only stop
  EXPECT_EQ(FocusNavigator::Of(*scene).Focused(), &presenter.CloseButton().Object());
  key(Key::Enter);
  EXPECT_FALSE(IsUp(presenter.FullScreenPanel()));
  EXPECT_EQ(journal.Texts(), (std::vector<std::string>{"closed"}));
  key(Key::Tab);
  EXPECT_EQ(FocusNavigator::Of(*scene).Focused()->Name(), "AppButton");
}

TEST_F(WindowTestAds, BannerStripsSitAtTheBottomAtTheirSizeInDensityIndependentPixels) {
  struct Case {
    int width, height;
    float dpi;
    float stripWidthPixels, stripHeightPixels;
  };
  const std::vector<Case> cases{
      {1080, 1920, 480, 960, 150},  // 3 pixels per dp
      {540, 960, 240, 480, 75},     // 1.5 pixels per dp
  };
  BannerView banner("banner-unit", AdSize::Banner, AdPosition::Bottom);
  Script::NextBannerLoad(Outcome::Fill);
  banner.LoadAd(AdRequest{});
  runner.Step();
  auto& strip = presenter.BannerStrip(AdNetwork::Primary);
  ASSERT_TRUE(IsUp(strip.Object()));
  EXPECT_FALSE(IsUp(presenter.BannerStrip(AdNetwork::Secondary).Object()));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Platform::UI::Screen::Set(c.width, c.height, c.dpi);
    runner.Step();
    auto rect = strip.ScreenRect();
    EXPECT_NEAR(rect.w, c.stripWidthPixels, 0.5f);
    EXPECT_NEAR(rect.h, c.stripHeightPixels, 0.5f);
    EXPECT_NEAR(rect.y, 0.0f, 0.5f);
    EXPECT_NEAR(rect.Center().x, c.width / 2.0f, 0.5f);
  }
  auto* label = strip.Object().FindInTree("PrimaryBannerText");
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->GetComponent<Platform::UI::RichTextLabel>()->Text().find("Test ad"), std::string::npos);
  banner.Destroy();
  runner.Step();
  EXPECT_FALSE(IsUp(strip.Object()));
}

TEST_F(WindowTestAds, BothNetworksBannersStackAndTheOverlayIsDrawnOnTop) {
  namespace Sec = Platform::Ads::Secondary;
  BannerView banner("banner-unit", AdSize::Banner, AdPosition::Bottom);
  Script::NextBannerLoad(Outcome::Fill);
  banner.LoadAd(AdRequest{});
  Sec::Script::NextInitialization(Sec::InitOutcome::Complete);
  Sec::Advertisement::Initialize("game", true, nullptr);
  runner.RunFrames(2);
  Sec::Script::NextBannerLoad(Outcome::Fill);
  Sec::Banner::Load("Banner_Android", nullptr, nullptr);
  runner.Step();
  Sec::Banner::Show("Banner_Android", nullptr, nullptr);
  runner.Step();
  auto primary = presenter.BannerStrip(AdNetwork::Primary).ScreenRect();
  auto secondary = presenter.BannerStrip(AdNetwork::Secondary).ScreenRect();
  EXPECT_NEAR(secondary.y, primary.Top(), 0.5f);

  auto roots = scene->Service<Platform::UI::CanvasRegistry>().RootsInDrawOrder();
  ASSERT_FALSE(roots.empty());
  EXPECT_EQ(roots.back(), &presenter.OverlayCanvas());
  TestInput::Tap(presenter.BannerStrip(AdNetwork::Primary));  // a banner takes its own taps
  runner.Step();
  EXPECT_TRUE(journal.Texts().empty());
}

// The test banner and its words stay inside the window however small or dense it is.
TEST_F(WindowTestAds, TheBannersTextFitsTheWindowAtEverySize) {
  struct Case {
    int width, height;
    float dpi;
  };
  const std::vector<Case> cases{{1080, 1920, 480}, {540, 960, 240}, {720, 1280, 480}, {480, 800, 480}, {320, 480, 320}};
  BannerView banner("banner-unit", AdSize::Banner, AdPosition::Bottom);
  Script::NextBannerLoad(Outcome::Fill);
  banner.LoadAd(AdRequest{});
  runner.Step();
  auto& strip = presenter.BannerStrip(AdNetwork::Primary);
  auto* label = strip.Object().FindInTree("PrimaryBannerText")->GetComponent<Platform::UI::RichTextLabel>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.dpi));
    Platform::UI::Screen::Set(c.width, c.height, c.dpi);
    runner.Step();
    auto rect = strip.ScreenRect();
    EXPECT_LE(rect.w, c.width + 0.5f);
    float scale = rect.w / strip.SizeDelta().x;
    EXPECT_LE(label->PreferredWidth() * scale, rect.w);
  }
  banner.Destroy();
  runner.Step();
}

}  // namespace
