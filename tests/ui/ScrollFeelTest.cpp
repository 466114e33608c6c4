#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Dirty.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollIndicator.h"
#include "platform/ui/ScrollMotion.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TestInput.h"
#include "support/UIFixture.h"

namespace {

using Platform::UI::Input;
using Platform::UI::RectTransform;
using Platform::UI::ScrollIndicator;
using Platform::UI::ScrollMotion;
using Platform::UI::ScrollView;
using Platform::UI::TestInput;
using Platform::UI::Vec2;

constexpr float kTopContentTop = 1400.0f;     // content top at the viewport's top
constexpr float kBottomContentTop = 3400.0f;  // content bottom at the viewport's bottom

// A 1000-unit-high viewport at y 400..1400 with 3000 units of top-anchored content (one
// layout unit per pixel), and a button near the content's top.
class ScrollFeel : public ::testing::Test, public Testing::UIFixture {
 protected:
  ScrollFeel() {
    view = &TallList("scroll", {0, 400, 1080, 1000}, 3000, content);
    auto& item = Box("item", {0, -300, 1080, 200}, &content->Object());
    item.SetAnchors({0, 1}, {0, 1});
    item.Object().AddComponent<Platform::UI::Image>();
    button = &item.Object().AddComponent<Platform::UI::Button>();
    button->OnClick().AddListener([this] { ++clicks; }).Release();
    runner.Step();
  }

  float ContentTop() const { return content->WorldRect().Top(); }
  Input& In() { return Input::Of(*scene); }

  // A drag at `speed` pixels per second (positive: upwards), one move a frame for `frames`
  // frames, and the finger lifted with the last move.
  void Fling(Vec2 from, float speed, int frames = 6) {
    In().InjectPointerDown(from);
    runner.Step();
    Vec2 at = from;
    for (int i = 1; i <= frames; ++i) {
      at.y += speed / 60.0f;
      In().InjectPointerMove(at);
      if (i == frames) In().InjectPointerUp(at);
      runner.Step();
    }
  }

  // Runs frames until the content rests; the virtual seconds that took.
  double RunUntilAtRest() {
    double start = clock.Now();
    EXPECT_TRUE(runner.RunUntil([&] { return !view->IsMoving(); }, 10.0));
    return clock.Now() - start;
  }

  ScrollView* view = nullptr;
  RectTransform* content = nullptr;
  Platform::UI::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ScrollFeel, AFlingRunsOnForADistanceAndATimeThatFollowItsSpeed) {
  const double tau = ScrollMotion::kFlingTimeConstant;
  const float stop = ScrollMotion::kStopSpeed;
  for (float speed : {900.0f, 1800.0f, 3000.0f}) {
    view->SetVerticalNormalizedPosition(1.0f);
    Fling({540, 500}, speed);
    ASSERT_TRUE(view->IsMoving()) << speed;
    float released = ContentTop();
    double took = RunUntilAtRest();
    // Exponential slow-down: distance T (v - v_stop), time T ln(v / v_stop), to the frame.
    EXPECT_NEAR(ContentTop() - released, tau * (speed - stop), 1.0) << speed;
    EXPECT_NEAR(took, tau * std::log(speed / stop), 1.0 / 60.0) << speed;
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(ScrollFeel, ADragThatStopsBeforeTheFingerLiftsDoesNotFling) {
  In().InjectPointerDown({540, 500});
  runner.Step();
  for (int i = 1; i <= 6; ++i) {
    In().InjectPointerMove({540, 500.0f + 50.0f * static_cast<float>(i)});
    runner.Step();
  }
  runner.RunFor(0.2);  // held still
  In().InjectPointerUp({540, 800});
  runner.Step();
  EXPECT_FALSE(view->IsMoving());
  EXPECT_NEAR(ContentTop(), kTopContentTop + 300.0f, 1e-2);
}

TEST_F(ScrollFeel, PulledPastAnEndTheContentFollowsLessAndSpringsBackOntoTheEnd) {
  const struct {
    const char* end;
    float startPosition;
    float pull;  // pointer travel; positive: upwards
    float endContentTop;
  } cases[] = {{"top", 1.0f, -300.0f, kTopContentTop}, {"bottom", 0.0f, 300.0f, kBottomContentTop}};
  for (const auto& c : cases) {
    view->SetVerticalNormalizedPosition(c.startPosition);
    In().InjectPointerDown({540, 900});
    runner.Step();
    for (int i = 1; i <= 6; ++i) {
      In().InjectPointerMove({540, 900.0f + c.pull * static_cast<float>(i) / 6.0f});
      runner.Step();
    }
    // Rubber band: 300 units past the end show as h (1 - 1 / (300 c / h + 1)).
    float shown = 1000.0f * (1.0f - 1.0f / (300.0f * ScrollView::kRubberBand / 1000.0f + 1.0f));
    EXPECT_NEAR(std::abs(ContentTop() - c.endContentTop), shown, 0.5f) << c.end;
    EXPECT_LT(shown, 150.0f);
    runner.RunFor(0.2);
    In().InjectPointerUp({540, 900.0f + c.pull});
    runner.Step();
    EXPECT_TRUE(view->IsMoving()) << c.end;
    RunUntilAtRest();
    EXPECT_EQ(ContentTop(), c.endContentTop) << c.end;
    EXPECT_EQ(view->VerticalNormalizedPosition(), c.startPosition) << c.end;
  }
}

TEST_F(ScrollFeel, AFlingIntoAnEndRunsPastItAndSpringsBackExactly) {
  view->SetVerticalNormalizedPosition(0.1f);  // 200 units above the bottom
  Fling({540, 500}, 4000.0f, 3);
  float furthest = ContentTop();
  while (view->IsMoving()) {
    runner.Step();
    furthest = std::max(furthest, ContentTop());
  }
  EXPECT_GT(furthest, kBottomContentTop + 10.0f);
  EXPECT_LT(furthest, kBottomContentTop + 200.0f);  // a short overshoot, not the fling's run
  EXPECT_EQ(ContentTop(), kBottomContentTop);
  EXPECT_EQ(view->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollFeel, ATapDuringAFlingStopsItAndDoesNotClick) {
  // The whole content is a button here, so the finger lands on it wherever it catches the list.
  content->Object().AddComponent<Platform::UI::Image>();
  auto& whole = content->Object().AddComponent<Platform::UI::Button>();
  int wholeClicks = 0;
  whole.OnClick().AddListener([&] { ++wholeClicks; }).Release();

  Fling({540, 500}, 3000.0f);
  runner.RunFrames(3);
  ASSERT_TRUE(view->IsMoving());
  TestInput::TapAt({540, 900});
  runner.Step();
  EXPECT_FALSE(view->IsMoving());
  EXPECT_FALSE(whole.IsPressed());
  float stopped = ContentTop();
  runner.RunFor(1.0);
  EXPECT_EQ(ContentTop(), stopped);
  EXPECT_EQ(wholeClicks, 0);  // neither the drag nor the catching tap clicked

  // At rest, the next tap is a click again.
  TestInput::TapAt({540, 900});
  runner.Step();
  EXPECT_EQ(wholeClicks, 1);
}

TEST_F(ScrollFeel, ADragFromAButtonScrollsOnceItPassesTheThresholdAndDoesNotClick) {
  Vec2 start = TestInput::CenterOf(*button);
  float nearly = Input::DragThreshold() - 2.0f;
  In().InjectPointerDown(start);
  In().InjectPointerMove(start + Vec2{0, nearly});
  runner.Step();
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(ContentTop(), kTopContentTop);  // a shaky tap does not scroll

  In().InjectPointerMove(start + Vec2{0, 100});
  runner.Step();
  EXPECT_FALSE(button->IsPressed());
  EXPECT_NEAR(ContentTop(), kTopContentTop + 100.0f, 1e-2);  // the whole way, not less the threshold
  In().InjectPointerMove(start);
  In().InjectPointerUp(start);  // back on the button
  runner.Step();
  EXPECT_EQ(clicks, 0);
}

// The same hand on a touch screen: the first finger is the pointer.
TEST_F(ScrollFeel, FingersTapDragAndFlingLikeTheMouse) {
  enum class Hand { Mouse, Finger };
  struct Result {
    int clicks;
    float dragged;
    float flung;
  };
  auto play = [&](Hand hand) {
    auto down = [&](Vec2 p) { hand == Hand::Mouse ? In().InjectPointerDown(p) : In().InjectTouchDown(7, p); };
    auto move = [&](Vec2 p) { hand == Hand::Mouse ? In().InjectPointerMove(p) : In().InjectTouchMove(7, p); };
    auto up = [&](Vec2 p) { hand == Hand::Mouse ? In().InjectPointerUp(p) : In().InjectTouchUp(7, p); };
    view->SetVerticalNormalizedPosition(1.0f);
    clicks = 0;
    Result result{};
    Vec2 onButton = TestInput::CenterOf(*button);
    down(onButton);
    up(onButton);
    runner.Step();
    result.clicks = clicks;

    down({540, 600});
    runner.Step();
    move({540, 800});
    runner.RunFor(0.2);
    up({540, 800});
    runner.Step();
    result.dragged = ContentTop() - kTopContentTop;

    float before = ContentTop();
    down({540, 600});
    runner.Step();
    for (int i = 1; i <= 6; ++i) {
      Vec2 at{540, 600.0f + 25.0f * static_cast<float>(i)};
      move(at);
      if (i == 6) up(at);
      runner.Step();
    }
    RunUntilAtRest();
    result.flung = ContentTop() - before;
    return result;
  };
  Result mouse = play(Hand::Mouse);
  Result finger = play(Hand::Finger);
  EXPECT_EQ(mouse.clicks, 1);
  EXPECT_NEAR(mouse.dragged, 200.0f, 1e-2);
  EXPECT_GT(mouse.flung, 150.0f + 100.0f);  // the drag and a fling after it
  EXPECT_EQ(finger.clicks, mouse.clicks);
  EXPECT_NEAR(finger.dragged, mouse.dragged, 1e-2);
  EXPECT_NEAR(finger.flung, mouse.flung, 1e-2);
}

TEST_F(ScrollFeel, WhileAFingerIsDownOtherFingersAndTheMouseAreIgnored) {
  Vec2 onButton = TestInput::CenterOf(*button);
  In().InjectTouchDown(1, {540, 600});
  In().InjectTouchDown(2, onButton);
  In().InjectTouchUp(2, onButton);
  In().InjectPointerDown(onButton);
  In().InjectPointerUp(onButton);
  In().InjectTouchMove(2, {540, 100});
  In().InjectTouchMove(1, {540, 700});
  runner.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(ContentTop(), kTopContentTop + 100.0f, 1e-2);  // only the first finger dragged
  In().InjectTouchUp(1, {540, 700});
  runner.RunFor(1.0);
  TestInput::Tap(*button);  // the mouse again once the finger is up
  runner.Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollFeel, TheIndicatorShowsWhileScrollingThenFadesAndNothingIsAskedOfTheFrames) {
  EXPECT_EQ(view->Indicator(), nullptr);  // nothing extra until the user scrolls
  TestInput::Scroll(*view, -3);
  runner.Step();
  ScrollIndicator* indicator = view->Indicator();
  ASSERT_NE(indicator, nullptr);
  EXPECT_TRUE(indicator->Object().ActiveInHierarchy());
  EXPECT_EQ(indicator->Visibility(), 1.0f);
  // A thin bar at the right edge, a third as long as the track for a third of the content.
  auto bar = RectTransform::Of(indicator->Object()).WorldRect();
  EXPECT_NEAR(bar.Right(), 1080.0f - ScrollIndicator::kInset, 1e-3);
  EXPECT_NEAR(bar.h, (1000.0f - 2 * ScrollIndicator::kInset) / 3.0f, 1e-3);

  RunUntilAtRest();
  EXPECT_TRUE(indicator->Object().ActiveInHierarchy());
  runner.RunFor(ScrollIndicator::kHoldSeconds - 0.05);
  EXPECT_EQ(indicator->Visibility(), 1.0f);
  runner.RunFor(0.05 + ScrollIndicator::kFadeSeconds / 2);
  EXPECT_GT(indicator->Visibility(), 0.0f);
  EXPECT_LT(indicator->Visibility(), 1.0f);
  runner.RunFor(ScrollIndicator::kFadeSeconds / 2 + 2.0 / 60.0);
  EXPECT_EQ(indicator->Visibility(), 0.0f);
  EXPECT_FALSE(indicator->Object().ActiveInHierarchy());

  // At rest: no frame is asked for and a frame changes nothing that would be drawn.
  EXPECT_EQ(scene->NextWakeTime(), std::nullopt);
  Platform::UI::Dirty::Clear();
  runner.Step();
  EXPECT_FALSE(Platform::UI::Dirty::IsDirty());
}

// A view that keeps its indicator in sight shows it before anyone scrolls, fades back to its
// resting strength rather than out after a scroll, and drops it once all of the content fits;
// at rest it asks for no frames.
TEST_F(ScrollFeel, AnIndicatorKeptInSightShowsAtRestForAsLongAsThereIsMore) {
  view->SetKeepsIndicatorInSight(true);
  runner.Step();
  ScrollIndicator* indicator = view->Indicator();
  ASSERT_NE(indicator, nullptr) << "in sight before any scroll";
  EXPECT_TRUE(indicator->Object().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(indicator->Visibility(), ScrollView::kIndicatorAtRest);
  auto bar = RectTransform::Of(indicator->Object()).WorldRect();
  EXPECT_NEAR(bar.Top(), 1400.0f - ScrollIndicator::kInset, 1e-3) << "at the top: the view shows the top";

  TestInput::Scroll(*view, -3);
  runner.Step();
  EXPECT_EQ(indicator->Visibility(), 1.0f);
  RunUntilAtRest();
  runner.RunFor(ScrollIndicator::kHoldSeconds + ScrollIndicator::kFadeSeconds + 0.1);
  EXPECT_FLOAT_EQ(indicator->Visibility(), ScrollView::kIndicatorAtRest);
  EXPECT_TRUE(indicator->Object().ActiveInHierarchy());
  EXPECT_EQ(scene->NextWakeTime(), std::nullopt);

  content->SetSizeDelta({0, 900});  // a text that fits
  runner.Step();
  EXPECT_FALSE(indicator->Object().ActiveInHierarchy());
  content->SetSizeDelta({0, 3000});
  runner.Step();
  EXPECT_TRUE(indicator->Object().ActiveInHierarchy());
}

TEST_F(ScrollFeel, WhileTheIndicatorWaitsToFadeTheLoopSleepsUntilTheFade) {
  TestInput::Scroll(*view, -1);
  runner.Step();
  RunUntilAtRest();
  auto wake = scene->NextWakeTime();
  ASSERT_TRUE(wake.has_value());
  EXPECT_GT(*wake, clock.Now() + ScrollIndicator::kHoldSeconds / 2);
}

TEST_F(ScrollFeel, ContentThatShrinksUnderAGlideEndsOnItsNewEnd) {
  view->SetVerticalNormalizedPosition(0.0f);
  TestInput::Scroll(*view, 100);  // a glide to the top
  runner.Step();
  content->SetSizeDelta({0, 1500});  // a shorter text: the old top is now far past the end
  RunUntilAtRest();
  EXPECT_EQ(ContentTop(), kTopContentTop);
  EXPECT_EQ(view->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollFeel, AListHiddenWhilePastItsEndComesBackOnTheEnd) {
  In().InjectPointerDown({540, 900});
  runner.Step();
  In().InjectPointerMove({540, 600});
  runner.Step();
  runner.RunFor(0.2);
  In().InjectPointerUp({540, 600});
  runner.Step();
  ASSERT_TRUE(view->IsMoving());
  view->Object().SetActive(false);
  view->Object().SetActive(true);
  EXPECT_FALSE(view->IsMoving());
  EXPECT_EQ(ContentTop(), kTopContentTop);
  EXPECT_FALSE(view->Indicator()->Object().ActiveSelf());
}

}  // namespace
