/*
 * Checks the timing of screen animations by playing a sequence of position and alpha elements and
 * sampling their targets at chosen moments. The fixture builds one animated screen with three
 * elements: the first two start together and the third follows, so the timeline is 0.7 s long.
 * Tests note the start time, call PlayScreenSequence or HideScreen, and move the clock with RunTo.
 * The same elements serve for showing and hiding, with start and end values exchanged.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "support/ScreenFixture.h"
#include "ui/framework/AnimationAlphaElement.h"
#include "ui/framework/AnimationPositionElement.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/framework/BaseScreenView.h"

namespace {

using namespace LoomwingMods;
using Platform::UI::Vec3;

class ScreenAnimation : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    auto& object = ScreenObject("screen", false);
    view = &object.AddComponent<UI::BaseScreenView>();
    controller = &object.AddComponent<UI::BaseScreenController>();
    view->withAnimation = true;
    // The timeline: A runs from 0 to 0.5 s, B joins it from 0 to 0.3 s, and C is appended after A,
    // from 0.5 to 0.7 s. B ending early doesn't let C start sooner.
    a = &AddPosition("A", AnimationMode::Append, 0.5f, {0, 0, 0}, {100, 0, 0});
    b = &AddAlpha("B", AnimationMode::Join, 0.3f, 0.0f, 1.0f);
    c = &AddPosition("C", AnimationMode::Append, 0.2f, {0, 0, 0}, {0, 200, 0});
    view->animationElements = {a, b, c};
    scene->Start();
    runner.Step();
  }

  AnimationPositionElement& AddPosition(const char* name, AnimationMode mode, float duration, Vec3 from, Vec3 to) {
    auto& target = UIObject(name, &view->Object());
    auto& element = target.Object().AddComponent<AnimationPositionElement>();
    element.target = &target;
    element.animationElementModel = {mode, duration, from, to};
    return element;
  }
  AnimationAlphaElement& AddAlpha(const char* name, AnimationMode mode, float duration, float from, float to) {
    auto& target = UIObject(name, &view->Object());
    auto& image = target.Object().AddComponent<Platform::UI::Image>();
    // Three different channel values, none of them 0 or 1, so that a tween which overwrote the
    // colour along with the alpha would be noticed.
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto& element = target.Object().AddComponent<AnimationAlphaElement>();
    element.target = &image;
    element.animationElementModel = {mode, duration, from, to};
    return element;
  }
  // Moves to a time counted from started, not by a step. If a run overshoots 0.25 s and ends at
  // 0.26 s, RunTo(0.35) runs only 0.09 s more, so frame rounding doesn't add up. Set started just
  // before playing, and pass rising times.
  void RunTo(double secondsAfterStart) { runner.RunFor(secondsAfterStart - (clock.Now() - started)); }

  float Ax() const { return a->Target()->LocalPosition().x; }
  float Alpha() const { return b->Target()->Color().a; }
  float Cy() const { return c->Target()->LocalPosition().y; }

  // The pointers are set in SetUp and don't own anything; the components belong to their scene
  // objects.
  UI::BaseScreenView* view = nullptr;
  UI::BaseScreenController* controller = nullptr;
  AnimationPositionElement* a = nullptr;
  AnimationAlphaElement* b = nullptr;
  AnimationPositionElement* c = nullptr;
  double started = 0;
};

TEST_F(ScreenAnimation, AppendedAndJoinedElementsRunOnOneTimeline) {
  // Moved away from the start values first, so that the jump to 0 can be told from a target that
  // was there already.
  a->Target()->SetLocalPosition({55, 0, 0});
  c->Target()->SetLocalPosition({0, 77, 0});
  bool finished = false;
  started = clock.Now();
  PlayScreenSequence(view->animationElements, false, [&] { finished = true; });
  // Every element jumps to its start value as the sequence is built.
  EXPECT_EQ(Ax(), 0.0f);
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_EQ(Cy(), 0.0f);

  RunTo(0.25);
  EXPECT_GT(Ax(), 0.0f);
  EXPECT_LT(Ax(), 100.0f);
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_EQ(Cy(), 0.0f);  // C waits for A
  RunTo(0.35);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);  // B (0.3 s) is done, A is not
  EXPECT_LT(Ax(), 100.0f);
  // A ended at 0.5 s, and C is halfway through its 0.2 s.
  RunTo(0.6);
  EXPECT_FLOAT_EQ(Ax(), 100.0f);
  EXPECT_GT(Cy(), 0.0f);
  EXPECT_FALSE(finished);
  // Just past the end at 0.7 s; the finish callback comes with the last tween, not with A.
  RunTo(0.72);
  EXPECT_FLOAT_EQ(Cy(), 200.0f);
  EXPECT_TRUE(finished);
}

TEST_F(ScreenAnimation, HidingRunsTheSameElementsFromTheirEndValuesBack) {
  started = clock.Now();
  // The values are reversed but the order isn't: A goes back from 100 to 0 first and C still waits
  // for it. At 0.55 s A is at rest while C has barely left 200. A null callback is accepted.
  PlayScreenSequence(view->animationElements, true, nullptr);
  EXPECT_EQ(Ax(), 100.0f);
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(Cy(), 200.0f);
  RunTo(0.55);
  EXPECT_FLOAT_EQ(Ax(), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_LT(Cy(), 200.0f);
  RunTo(0.72);
  EXPECT_FLOAT_EQ(Cy(), 0.0f);
}

TEST_F(ScreenAnimation, AlphaElementsKeepTheImagesColour) {
  PlayScreenSequence(view->animationElements, false, nullptr);
  runner.RunFor(0.1);
  auto color = b->Target()->Color();
  EXPECT_FLOAT_EQ(color.r, 0.2f);
  EXPECT_FLOAT_EQ(color.g, 0.4f);
  EXPECT_FLOAT_EQ(color.b, 0.6f);
}

TEST_F(ScreenAnimation, AnElementWithEqualValuesStillTakesItsTime) {
  // No movement is left, yet the element must keep its 0.5 s, or elements appended after it would
  // start too early.
  a->animationElementModel.endValue = a->animationElementModel.startValue;
  bool finished = false;
  started = clock.Now();
  PlayScreenSequence({a}, false, [&] { finished = true; });
  RunTo(0.4);
  EXPECT_FALSE(finished);
  RunTo(0.52);
  EXPECT_TRUE(finished);
}

TEST_F(ScreenAnimation, HideVariantsOfTheView) {
  // No callback: at once, even though the view animates.
  controller->HideScreen(nullptr);
  EXPECT_FALSE(view->Object().ActiveSelf());

  // With a callback on an animated view: the callback after the last tween; still active.
  view->Object().SetActive(true);
  runner.Step();
  bool ready = false;
  started = clock.Now();
  controller->HideScreen([&] { ready = true; });
  EXPECT_FALSE(ready);
  RunTo(0.6);
  EXPECT_FALSE(ready);
  RunTo(0.72);
  EXPECT_TRUE(ready);
  // With a callback, HideScreen leaves the object active: switching it off is up to the caller, as
  // in the case without animation below.
  EXPECT_TRUE(view->Object().ActiveSelf());

  // Animated but with no elements: the callback still comes through the sequence, later.
  view->animationElements.clear();
  ready = false;
  controller->HideScreen([&] { ready = true; });
  // Even an empty sequence must not call back from inside HideScreen; one frame later is enough.
  EXPECT_FALSE(ready);
  runner.Step();
  EXPECT_TRUE(ready);

  // Not animated: the callback before HideScreen returns; the screen stays active.
  view->withAnimation = false;
  ready = false;
  controller->HideScreen([&] { ready = true; });
  EXPECT_TRUE(ready);
  EXPECT_TRUE(view->Object().ActiveSelf());
}

}  // namespace
