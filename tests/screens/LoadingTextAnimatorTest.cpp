#include <gtest/gtest.h>

#include "platform/localization/Localization.h"
#include "platform/ui/RichTextLabel.h"
#include "support/ScreenFixture.h"
#include "ui/screens/LoadingScreen/LoadingTextAnimator.h"

namespace {

using LoomwingMods::UI::LoadingScreen::LoadingTextAnimator;

using Platform::Localization::Localization;

class LoadingTextAnimatorTest : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    Localization::ResetForTests();
    Localization::Instance().SetPhrases("English", {{"saving", "Saving"}, {"loading", "Loading"}});
    label = &AddWidget<Platform::UI::RichTextLabel>("Label", canvas->Object(), {0, 0}, {600, 100});
    auto& object = label->Object();
    animator = &object.AddComponent<LoadingTextAnimator>();
    animator->localizationKey = "saving";
    scene->Start();
    runner.Step();
  }
  void TearDown() override { Localization::ResetForTests(); }

  // One step of the dots; tests keep half a step off the moments the dots change.
  void NextStep() { runner.RunFor(animator->delay); }

  Platform::UI::RichTextLabel* label = nullptr;
  LoadingTextAnimator* animator = nullptr;
};

TEST_F(LoadingTextAnimatorTest, CyclesOneTwoThreeAndNoDotsOnePerSecond) {
  animator->StartTextAnimation();
  EXPECT_EQ(label->Text(), "Saving.");
  runner.RunFor(0.5);
  EXPECT_EQ(label->Text(), "Saving.");
  for (const char* expected : {"Saving..", "Saving...", "Saving", "Saving.", "Saving.."}) {
    NextStep();
    EXPECT_EQ(label->Text(), expected);
  }
}

TEST_F(LoadingTextAnimatorTest, RestartContinuesTheCycleWhereItStopped) {
  animator->StartTextAnimation();
  runner.RunFor(0.5);
  NextStep();
  EXPECT_EQ(label->Text(), "Saving..");
  animator->StopTextAnimation();
  EXPECT_FALSE(animator->IsAnimating());
  runner.RunFor(3.0);
  EXPECT_EQ(label->Text(), "Saving..");  // nothing moves while stopped
  animator->StartTextAnimation();
  EXPECT_EQ(label->Text(), "Saving...");
  EXPECT_EQ(animator->Counter(), 3);
}

TEST_F(LoadingTextAnimatorTest, StoppingWhenNothingRunsIsHarmless) {
  animator->StopTextAnimation();
  EXPECT_FALSE(animator->IsAnimating());
  EXPECT_EQ(label->Text(), "");
}

TEST_F(LoadingTextAnimatorTest, DelayIsTheStepLength) {
  animator->delay = 0.25f;
  animator->StartTextAnimation();
  runner.RunFor(0.125);
  EXPECT_EQ(label->Text(), "Saving.");
  runner.RunFor(0.25);
  EXPECT_EQ(label->Text(), "Saving..");
}

TEST_F(LoadingTextAnimatorTest, MissingPhraseKeepsThePreviousText) {
  animator->localizationKey = "no_such_phrase";
  animator->StartTextAnimation();
  EXPECT_EQ(animator->LocalizedStr(), "");
  EXPECT_EQ(label->Text(), ".");  // only the dots on a fresh component
  animator->StopTextAnimation();

  animator->localizationKey = "loading";
  animator->UpdateLocalizedStr();
  EXPECT_EQ(animator->LocalizedStr(), "Loading");
  animator->localizationKey = "no_such_phrase";
  animator->UpdateLocalizedStr();
  EXPECT_EQ(animator->LocalizedStr(), "Loading");
}

TEST_F(LoadingTextAnimatorTest, StartPicksUpTheCurrentLanguage) {
  Localization::Instance().SetPhrases("Spanish", {{"saving", "Guardando"}});
  animator->StartTextAnimation();
  EXPECT_EQ(label->Text(), "Saving.");
  Localization::Instance().SetCurrentLanguage("Spanish");
  animator->StartTextAnimation();
  EXPECT_EQ(label->Text(), "Guardando..");
}

TEST_F(LoadingTextAnimatorTest, DeactivationStopsTheDots) {
  animator->StartTextAnimation();
  animator->Object().SetActive(false);
  EXPECT_FALSE(animator->IsAnimating());
  runner.RunFor(2.0);
  animator->Object().SetActive(true);
  EXPECT_EQ(label->Text(), "Saving.");
}

}  // namespace
