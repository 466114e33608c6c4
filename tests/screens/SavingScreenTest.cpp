#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/localization/Localization.h"
#include "platform/ui/RichTextLabel.h"
#include "support/FakeWindowsManager.h"
#include "support/ScreenFixture.h"
#include "ui/screens/LoadingScreen/LoadingTextAnimator.h"
#include "ui/screens/SavingScreen/SavingScreenController.h"
#include "ui/screens/SavingScreen/SavingScreenView.h"

namespace {

using LoomwingMods::UI::LoadingScreen::LoadingTextAnimator;

using namespace LoomwingMods::UI::SavingScreen;
using Platform::Localization::Localization;

// The saving popup with its text a level below the popup's object, animated once a second.
class SavingPopup : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    Packages::ServiceLocator::ServiceLocatorManager::Instance().Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(
        windows);
    Localization::ResetForTests();
    Localization::Instance().SetPhrases("English", {{"saving", "Saving"}});
    auto& object = ScreenObject("SavingPopup");
    auto& panel = UIObject("panel", &object).Object();
    label = &AddWidget<Platform::UI::RichTextLabel>("savingText", panel);
    animator = &label->Object().AddComponent<LoadingTextAnimator>();
    animator->localizationKey = "saving";
    animator->delay = 1.0f;
    view = &object.AddComponent<SavingScreenView>();
    saving = &object.AddComponent<SavingScreenController>();
    scene->Start();
    runner.Step();
    saving->ShowScreen(true);
    runner.Step();
  }

  // How often the text changes over `seconds` of frames.
  int TextChangesOver(double seconds) {
    int changes = 0;
    std::string last = label->Text();
    double end = clock.Now() + seconds;
    while (clock.Now() < end) {
      runner.Step();
      if (label->Text() != last) {
        ++changes;
        last = label->Text();
      }
    }
    return changes;
  }

  std::shared_ptr<Testing::FakeWindowsManager> windows = std::make_shared<Testing::FakeWindowsManager>();
  Platform::UI::RichTextLabel* label = nullptr;
  LoadingTextAnimator* animator = nullptr;
  SavingScreenView* view = nullptr;
  SavingScreenController* saving = nullptr;
};

TEST_F(SavingPopup, TheViewFindsTheAnimatorBelowItsObject) { EXPECT_EQ(view->SavingTextAnimator(), animator); }

TEST_F(SavingPopup, AnimatingAgainWhileRunningLeavesOneAnimation) {
  saving->Animate();
  runner.RunFor(0.5);
  saving->Animate();
  // One animation steps once a second; two would step twice as often.
  EXPECT_EQ(TextChangesOver(2.9), 2);
  EXPECT_EQ(label->Text().rfind("Saving", 0), 0u);
}

TEST_F(SavingPopup, StoppingLeavesTheTextStandingStill) {
  saving->Animate();
  runner.RunFor(1.5);
  saving->StopAnimation();
  std::string shown = label->Text();
  EXPECT_EQ(TextChangesOver(3.0), 0);
  EXPECT_EQ(label->Text(), shown);
}

}  // namespace
