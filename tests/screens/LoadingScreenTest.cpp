/*
 * Follows the loading screen from its start hook to the main menu on a controlled clock. The bar,
 * the percent text and the marker follow one progress value, elapsed time over twice the ads
 * manager's popup delay. Loading ends when that time is up or when the ads manager reports its
 * load complete, whichever comes first. SetUp builds the screen without starting it, so a test can
 * set consent or delay before it calls StartScene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "screens/NavigationRecorder.h"
#include "support/ExpectLog.h"
#include "support/ScreenFixture.h"
#include "ui/screens/LoadingScreen/LoadingScreenController.h"
#include "ui/screens/LoadingScreen/LoadingScreenView.h"

namespace {

using namespace LoomwingMods::UI::LoadingScreen;
using Platform::UI::Vec3;

// The marker's height runs between these two as the bar goes from 0 to 1: at a quarter it is 100 +
// 0.25 * 600 = 250.
constexpr float kMarkerStart = 100.0f;
constexpr float kMarkerEnd = 700.0f;

class LoadingScreenTest : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    windows = Testing::NavigationRecorder::Install([this] { return Clicks(); });
    screen = &ScreenObject("LoadingScreen", false);
    view = &screen->AddComponent<LoadingScreenView>();
    controller = &screen->AddComponent<LoadingScreenController>();
    fill = &AddWidget<Platform::UI::Image>("Bar", *screen, {100, 300}, {800, 40});
    fill->SetType(Platform::UI::Image::Type::Filled);
    fill->SetFillAmount(0.0f);
    percent = &AddWidget<Platform::UI::RichTextLabel>("Percent", *screen, {100, 400}, {300, 80});
    // A known starting text: the consent and zero-delay tests rely on it still being there
    // untouched.
    percent->SetText("0%");
    start = &AddWidget<Platform::UI::Button>("Start", *screen, {400, 1500}, {280, 120});
    marker = &UIObject("Marker", screen);
    marker->SetLocalPosition({40, kMarkerStart, 0});
    view->progressFill = fill;
    view->loadingText = percent;
    view->startButton = start;
    view->loomwingImage = marker;
    view->loomwingEndPos = kMarkerEnd;
  }

  // Called once the ads settings are in place, because the start hook acts on them: it either asks
  // for consent or begins to load.
  void StartScene() {
    scene->Start();
    runner.Step();
  }
  // Runs until `seconds` after the clock's start, the time the loading started at when it
  // started in the start hook.
  void RunUntilTime(double seconds) { runner.RunFor(seconds - clock.Now()); }

  bool TextShown() const { return percent->Object().ActiveSelf(); }
  bool StartShown() const { return start->Object().ActiveSelf(); }
  float MarkerY() const { return marker->LocalPosition().y; }

  void ExpectReady() const {
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_FALSE(TextShown());
    EXPECT_FLOAT_EQ(MarkerY(), kMarkerEnd);
    // Progress moves the marker in y only, so x keeps its value from SetUp.
    EXPECT_FLOAT_EQ(marker->LocalPosition().x, 40.0f);
    EXPECT_TRUE(StartShown());
  }

  std::shared_ptr<Testing::NavigationRecorder> windows;
  Platform::SceneObject* screen = nullptr;
  LoadingScreenView* view = nullptr;
  LoadingScreenController* controller = nullptr;
  Platform::UI::Image* fill = nullptr;
  Platform::UI::RichTextLabel* percent = nullptr;
  Platform::UI::Button* start = nullptr;
  Platform::UI::RectTransform* marker = nullptr;
};

TEST_F(LoadingScreenTest, FirstRunAsksForConsentAndHoldsTheBarUntilItIsGiven) {
  ads->needShowConsentPage = true;
  StartScene();
  EXPECT_EQ(windows->calls, std::vector<std::string>{"ShowConsentPage"});
  // The ad load waits for consent as well, not just the bar.
  EXPECT_EQ(ads->Count("LoadAdmobInterstitial(false)"), 0);
  RunUntilTime(2.0);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
  EXPECT_EQ(percent->Text(), "0%");
  EXPECT_TRUE(TextShown());
  EXPECT_FALSE(StartShown());
  EXPECT_FLOAT_EQ(MarkerY(), kMarkerStart);

  // The bar counts from the consent, not from the scene's start: some 3 s later it stands near 3 /
  // 6 = 0.5, where counting from the start would give about 5 / 6.
  const double accepted = clock.Now();
  windows->lastConsentCallback();
  EXPECT_EQ(ads->Count("LoadAdmobInterstitial(false)"), 1);
  runner.RunFor(3.0);
  EXPECT_NEAR(fill->FillAmount(), (clock.Now() - accepted) / 6.0, 0.01);
  EXPECT_GT(fill->FillAmount(), 0.45f);
}

TEST_F(LoadingScreenTest, LaterRunStartsTheBarInTheStartHook) {
  StartScene();
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_EQ(ads->calls, std::vector<std::string>{"LoadAdmobInterstitial(false)"});
  EXPECT_GT(fill->FillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(controller->TargetTime(), 6.0f);
  EXPECT_FALSE(StartShown());
}

TEST_F(LoadingScreenTest, BarFillsOverTwicePopupDelay) {
  StartScene();
  struct Point {
    double time;
    float progress;
    const char* text;
  };
  // Progress is time / 6, so 4.5 s gives 0.75, "75%" and a marker at 100 + 0.75 * 600 = 550. The
  // tolerances allow for frames that do not end exactly on the chosen time.
  for (const Point& point : {Point{1.5, 0.25f, "25%"}, Point{3.0, 0.5f, "50%"}, Point{4.5, 0.75f, "75%"}}) {
    SCOPED_TRACE(point.time);
    RunUntilTime(point.time);
    EXPECT_NEAR(fill->FillAmount(), point.progress, 0.002);
    EXPECT_EQ(percent->Text(), point.text);
    EXPECT_NEAR(MarkerY(), kMarkerStart + point.progress * (kMarkerEnd - kMarkerStart), 1.0);
    EXPECT_FLOAT_EQ(marker->LocalPosition().x, 40.0f);
    EXPECT_TRUE(TextShown());
    EXPECT_FALSE(StartShown());
  }
  // The end lies at 6.0 s, so 5.95 and 6.1 bracket it closely.
  RunUntilTime(5.95);
  EXPECT_FALSE(StartShown());
  RunUntilTime(6.1);
  ExpectReady();
}

TEST_F(LoadingScreenTest, PercentRoundsHalvesToEven) {
  ads->popupDelay = 1.0f;  // 2 s of loading, read in quarter-second frames: 12.5 %, 25 %, 37.5 %
  Platform::FrameRunner quarters(*scene, clock, 0.25);
  scene->Start();
  quarters.Step();
  // 0.25 / 2 is 12.5 %, which goes down to 12, while 0.75 / 2 is 37.5 %, which goes up to 38: the
  // even neighbour each time. Rounding halves up would give 13 here. Both fractions are exact in
  // binary, so these are true halves.
  EXPECT_EQ(percent->Text(), "12%");
  quarters.Step();
  EXPECT_EQ(percent->Text(), "25%");
  quarters.Step();
  EXPECT_EQ(percent->Text(), "38%");
}

TEST_F(LoadingScreenTest, EarlyCompletionJumpsToReadyAndStopsTheTimer) {
  StartScene();
  RunUntilTime(2.0);
  EXPECT_LT(fill->FillAmount(), 0.5f);
  // Arrives at about a third of the bar, and the ready state is expected at once, with no frame
  // stepped in between.
  ads->CompleteLoads();
  ExpectReady();
  RunUntilTime(3.0);  // the timer no longer writes the bar
  ExpectReady();
  // The clock stands at 3.0 but the controller's own time stopped near 2.0, so the timer itself
  // has ended.
  EXPECT_LT(controller->CurrentTime(), 2.1f);
}

TEST_F(LoadingScreenTest, ZeroPopupDelayIsReadyAtOnce) {
  ads->popupDelay = 0.0f;
  StartScene();
  ExpectReady();
  EXPECT_EQ(percent->Text(), "0%");  // no "nan%": the bar never divided by zero
}

TEST_F(LoadingScreenTest, CompletionAfterTheTimerLeavesReadyAsItIs) {
  StartScene();
  RunUntilTime(6.2);
  ExpectReady();
  const std::string lastText = percent->Text();
  // The load was still pending when the timer ran out; its late completion must not change
  // anything, the hidden text included.
  ads->CompleteLoads();
  runner.Step();
  ExpectReady();
  EXPECT_EQ(percent->Text(), lastText);
}

TEST_F(LoadingScreenTest, StartButtonClicksThenLeavesForTheMainMenuWithTheBanner) {
  StartScene();
  RunUntilTime(6.2);
  // Removes the load request made at the start, so that the tap's own ad calls stand alone.
  ads->calls.clear();
  Tap(*start);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_FALSE(screen->ActiveSelf());
  EXPECT_EQ(ads->calls, std::vector<std::string>{"ShowBanner"});
  EXPECT_EQ(windows->calls, std::vector<std::string>{"ShowStartMenu"});
  EXPECT_EQ(windows->clicksAtCall, std::vector<int>{1});
}

TEST_F(LoadingScreenTest, StartButtonIsHiddenWhileLoading) {
  StartScene();
  EXPECT_FALSE(StartShown());
  EXPECT_TRUE(TextShown());
}

TEST(LoadingScreenMisbuilt, AViewOfAnotherClassIsReportedAndTheScreenStaysIdle) {
  // Declared before the fixture and so destroyed after it, which keeps it in place for the scene's
  // whole life.
  Testing::ExpectLog expected{Platform::Log::Level::Error,
                              "LoadingScreenController: the view on Loading is not a LoadingScreenView"};
  Testing::ScreenFixture f;
  Platform::LogCapture log;
  auto windows = Testing::NavigationRecorder::Install([&] { return f.Clicks(); });
  auto& screen = f.ScreenObject("Loading", false);
  // The base view stands where the controller needs a LoadingScreenView. The controller logs the
  // object's name, Loading, and then neither loads an ad nor asks for a screen, even after a
  // second of frames.
  screen.AddComponent<LoomwingMods::UI::BaseScreenView>();
  screen.AddComponent<LoadingScreenController>();
  f.scene->Start();
  f.runner.RunFor(1.0);
  EXPECT_TRUE(log.Contains("LoadingScreenController: the view on Loading is not a LoadingScreenView"));
  EXPECT_TRUE(f.ads->calls.empty());
  EXPECT_TRUE(windows->calls.empty());
}

}  // namespace
