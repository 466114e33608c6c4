#include <gtest/gtest.h>

#include <memory>

#include "support/FakeWindowsManager.h"
#include "support/ScreenFixture.h"
#include "ui/screens/SavingScreenResult/SavingScreenResultController.h"
#include "ui/screens/SavingScreenResult/SavingScreenResultView.h"

namespace {

using namespace LoomwingMods::UI::SavingScreenResult;

class SavingResultPopup : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    Packages::ServiceLocator::ServiceLocatorManager::Instance().Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(
        windows);
  }
  std::shared_ptr<Testing::FakeWindowsManager> windows = std::make_shared<Testing::FakeWindowsManager>();
};

TEST_F(SavingResultPopup, TheOkButtonIsShownOnlyForSuccessAndTheTextStays) {
  auto& object = ScreenObject("SavingResult", false);
  auto& view = object.AddComponent<SavingScreenResultView>();
  view.resultText = &AddWidget<Platform::UI::RichTextLabel>("result", object);
  view.ResultText()->SetText("Saved");
  view.okBtn = &AddWidget<Platform::UI::Button>("ok", object, {0, 300});
  object.AddComponent<SavingScreenResultController>();
  scene->Start();
  runner.Step();

  for (bool success : {false, true, false, true}) {
    view.SetButtonOkState(success);
    EXPECT_EQ(view.OkBtn()->Object().ActiveSelf(), success);
    EXPECT_EQ(view.ResultText()->Text(), "Saved");
  }
}

}  // namespace
