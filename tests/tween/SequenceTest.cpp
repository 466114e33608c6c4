#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "support/ExpectLog.h"
#include "support/UIFixture.h"

namespace {

using Platform::Tween::FadeAlpha;
using Platform::Tween::MoveLocal;
using Platform::Tween::Sequence;
using Platform::UI::Image;
using Platform::UI::RectTransform;
using Platform::UI::Vec3;

class TweenSequence : public ::testing::Test, public Testing::UIFixture {
 protected:
  TweenSequence()
      : a(Box("a", {0, 0, 10, 10})),
        b(Box("b", {0, 0, 10, 10}).Object().AddComponent<Image>()),
        c(Box("c", {0, 0, 10, 10})) {
    scene->Start();
  }

  RectTransform& a;
  Image& b;
  RectTransform& c;
};

// A moves 0..100 in 0.5 s, B fades 1..0 together with it in 0.3 s, C moves 0..200 after A in
// 0.2 s. Hiding plays the same list with the values swapped, in the same order.
struct Timeline {
  bool hiding;
  Vec3 aFrom, aTo;
  float bFrom, bTo;
  Vec3 cFrom, cTo;
};

TEST_F(TweenSequence, JoinedTweensRunTogetherAndAppendedOnesAfterTheLongest) {
  const Timeline cases[] = {
      {false, {0, 0, 0}, {100, 0, 0}, 1.0f, 0.0f, {0, 0, 0}, {0, 200, 0}},
      {true, {100, 0, 0}, {0, 0, 0}, 0.0f, 1.0f, {0, 200, 0}, {0, 0, 0}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.hiding ? "hiding" : "showing");
    double base = clock.Now();
    // Elements jump to their first values while the sequence is built.
    a.SetLocalPosition(t.aFrom);
    b.SetAlpha(t.bFrom);
    c.SetLocalPosition(t.cFrom);
    double endedAt = -1;
    Sequence sequence;
    sequence.Append(MoveLocal(a, t.aTo, 0.5f))
        .Join(FadeAlpha(b, t.bTo, 0.3f))
        .Append(MoveLocal(c, t.cTo, 0.2f))
        .AppendCallback([&] { endedAt = scene->Time() - base; })
        .Play();
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);

    RunFrameAt(base + 0.15);
    EXPECT_NE(a.LocalPosition(), t.aFrom);
    EXPECT_NE(b.Color().a, t.bFrom);
    EXPECT_EQ(c.LocalPosition(), t.cFrom);

    RunFrameAt(base + 0.35);
    EXPECT_EQ(b.Color().a, t.bTo);
    EXPECT_NE(a.LocalPosition(), t.aTo);

    RunFrameAt(base + 0.49);
    EXPECT_EQ(c.LocalPosition(), t.cFrom);

    RunFrameAt(base + 0.55);
    EXPECT_EQ(a.LocalPosition(), t.aTo);
    EXPECT_NE(c.LocalPosition(), t.cFrom);
    EXPECT_NE(c.LocalPosition(), t.cTo);
    EXPECT_LT(endedAt, 0);

    RunFrameAt(base + 0.69);
    EXPECT_LT(endedAt, 0);
    RunFrameAt(base + 0.71);
    EXPECT_EQ(c.LocalPosition(), t.cTo);
    EXPECT_NEAR(endedAt, 0.71, 1e-9);
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_EQ(Platform::Tween::TweenRunner::Of(*scene).PlayingCount(), 0u);
  }
}

TEST_F(TweenSequence, AlphaFadesKeepRedGreenBlueAndEaseOutQuad) {
  b.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  Sequence sequence;
  sequence.Append(FadeAlpha(b, 0.0f, 1.0f)).Play();
  RunFrameAt(clock.Now() + 0.5);
  EXPECT_FLOAT_EQ(b.Color().a, 0.25f);  // OutQuad at half time has done three quarters
  EXPECT_EQ(b.Color().r, 0.2f);
  EXPECT_EQ(b.Color().g, 0.4f);
  EXPECT_EQ(b.Color().b, 0.6f);
  EXPECT_FLOAT_EQ(Platform::Tween::Evaluate(Platform::Tween::kDefaultEase, 0.5f), 0.75f);
}

TEST_F(TweenSequence, ATweenStartsFromWhereItsTargetIsWhenItsTurnComes) {
  Sequence sequence;
  sequence.AppendInterval(0.5f).Append(MoveLocal(a, {100, 0, 0}, 0.5f)).Play();
  RunFrameAt(0.2);
  a.SetLocalPosition({50, 0, 0});  // moved by someone else before the tween's turn
  RunFrameAt(0.75);
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 50 + 50 * 0.75f);
}

TEST_F(TweenSequence, ADestroyedTargetStopsTheSequenceSafely) {
  bool called = false;
  Sequence sequence;
  sequence.Append(MoveLocal(a, {100, 0, 0}, 0.5f)).Append(MoveLocal(c, {1, 1, 1}, 0.5f)).AppendCallback([&] {
    called = true;
  });
  sequence.Play();
  RunFrameAt(0.25);
  c.Object().DestroyImmediate();
  RunFrameAt(0.6);
  RunFrameAt(2.0);
  EXPECT_FALSE(called);
  EXPECT_FALSE(sequence.IsPlaying());
  EXPECT_EQ(a.LocalPosition(), (Vec3{100, 0, 0}));
  EXPECT_EQ(Platform::Tween::TweenRunner::Of(*scene).PlayingCount(), 0u);
}

TEST_F(TweenSequence, AThrowingCallbackIsLoggedWithItsOwnerAndTheSequenceGoesOn) {
  Testing::ExpectLog expected{Platform::Log::Level::Error, "Tween callback of the menu's show failed: boom"};
  Platform::LogCapture log;
  bool after = false;
  Sequence sequence;
  sequence.SetOwner("the menu's show")
      .AppendCallback([] { throw std::runtime_error("boom"); })
      .Append(MoveLocal(a, {10, 0, 0}, 0.1f))
      .AppendCallback([&] { after = true; })
      .Play();
  RunFrameAt(0.5);
  EXPECT_TRUE(after);
  EXPECT_EQ(log.CountStartingWith("Tween callback of the menu's show failed: boom"), 1);
}

TEST_F(TweenSequence, TheRunnerAsksForFramesOnlyWhileASequencePlays) {
  RunFrameAt(0.1);
  EXPECT_FALSE(scene->NextWakeTime().has_value());
  Sequence sequence;
  sequence.Append(MoveLocal(a, {10, 0, 0}, 0.3f)).Play();
  ASSERT_TRUE(scene->NextWakeTime().has_value());
  EXPECT_LE(*scene->NextWakeTime(), clock.Now());
  RunFrameAt(0.5);
  EXPECT_FALSE(scene->NextWakeTime().has_value());
}

}  // namespace
