#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "screens/NavigationRecorder.h"
#include "support/ScreenFixture.h"
#include "ui/framework/BaseScreenViewWithHeader.h"
#include "ui/screens/ModSelection/AppDescriptionScreenController.h"
#include "ui/screens/ModSelection/AppDescriptionScreenView.h"
#include "ui/screens/ModSelection/ModSelectScrollViewItem.h"
#include "ui/screens/ModSelection/ModSelectionScreenController.h"

namespace {

using namespace LoomwingMods::UI::ModSelectionScreen;
using Completion = Testing::FakeAdsManager::Completion;
using Strings = std::vector<std::string>;

// The catalogue with four entries (ids 0 to 3) and the description screen of add-on 3.
class ModSelectionTest : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    windows = Testing::NavigationRecorder::Install([this] { return Clicks(); });
    catalogue = &ScreenObject("ModSelectionScreen", false);
    catalogueView = &catalogue->AddComponent<LoomwingMods::UI::BaseScreenViewWithClose>();
    catalogue->AddComponent<ModSelectionScreenController>();
    catalogueView->closeButton = &AddWidget<Platform::UI::Button>("Close", *catalogue, {900, 1800}, {120, 100});
    for (int id = 0; id < 4; ++id) {
      auto& button = AddWidget<Platform::UI::Button>("Entry" + std::to_string(id), *catalogue,
                                                     {100, 1500.0f - 300.0f * static_cast<float>(id)});
      auto& entry = button.Object().AddComponent<ModSelectScrollViewItem>();
      entry.modId = id;
      entry.descriptionButton = &button;
      entries.push_back(&entry);
    }

    description = &ScreenObject("AppDescriptionScreen3");
    descriptionView = &description->AddComponent<AppDescriptionScreenView>();
    description->AddComponent<AppDescriptionScreenController>();
    descriptionView->modId = 3;
    descriptionView->closeButton = &AddWidget<Platform::UI::Button>("Close", *description, {900, 1800}, {120, 100});
    descriptionView->installButton = &AddWidget<Platform::UI::Button>("Install", *description, {400, 200});

    scene->Start();
    runner.Step();
  }

  void OpenDescription() {
    description->SetActive(true);
    runner.Step();
  }
  Platform::UI::Button& EntryButton(int id) { return *entries[static_cast<std::size_t>(id)]->descriptionButton; }

  std::shared_ptr<Testing::NavigationRecorder> windows;
  Platform::SceneObject* catalogue = nullptr;
  LoomwingMods::UI::BaseScreenViewWithClose* catalogueView = nullptr;
  std::vector<ModSelectScrollViewItem*> entries;
  Platform::SceneObject* description = nullptr;
  AppDescriptionScreenView* descriptionView = nullptr;
};

TEST_F(ModSelectionTest, EntryOpensTheDescriptionScreenOfItsId) {
  Tap(EntryButton(3));
  EXPECT_EQ(windows->calls, Strings{"ShowAppDescriptionScreen(3)"});
  EXPECT_EQ(windows->clicksAtCall, std::vector<int>{1});
  Tap(EntryButton(0));
  EXPECT_EQ(windows->calls, (Strings{"ShowAppDescriptionScreen(3)", "ShowAppDescriptionScreen(0)"}));
}

TEST_F(ModSelectionTest, EntryStaysSubscribedWhileHiddenAndLetsGoWhenDestroyed) {
  catalogue->SetActive(false);
  EXPECT_EQ(EntryButton(2).OnClick().ListenerCount(), 1u);
  catalogue->SetActive(true);
  EXPECT_EQ(EntryButton(2).OnClick().ListenerCount(), 1u);  // not twice

  // An entry whose button lives elsewhere removes its handler as it goes.
  auto& sharedButton = AddWidget<Platform::UI::Button>("Shared", *catalogue, {600, 100});
  auto& entryObject = UIObject("LooseEntry", catalogue).Object();
  auto& entry = entryObject.AddComponent<ModSelectScrollViewItem>();
  entry.descriptionButton = &sharedButton;
  runner.Step();
  EXPECT_EQ(sharedButton.OnClick().ListenerCount(), 1u);
  entryObject.DestroyImmediate();
  EXPECT_EQ(sharedButton.OnClick().ListenerCount(), 0u);
}

TEST_F(ModSelectionTest, CatalogueCloseShowsTheStartMenuOnAFrameAfterTheInterstitial) {
  ads->interstitialCompletion = Completion::WhenTold;
  Tap(*catalogueView->CloseButton());
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  runner.RunFor(1.0);
  EXPECT_TRUE(windows->calls.empty());

  ads->CompleteInterstitials();
  EXPECT_TRUE(windows->calls.empty());  // not inside the ads manager's call
  runner.Step();
  EXPECT_EQ(windows->calls, Strings{"ShowStartMenu"});
}

TEST_F(ModSelectionTest, CatalogueCloseWithAnImmediateCompletionStillWaitsAFrame) {
  Platform::UI::TestInput::Tap(*catalogueView->CloseButton());
  runner.Step();  // the tap: the ads manager answers inside its call
  EXPECT_TRUE(windows->calls.empty());
  runner.Step();
  EXPECT_EQ(windows->calls, Strings{"ShowStartMenu"});
}

TEST_F(ModSelectionTest, EachCloseTapStartsItsOwnSequence) {
  ads->interstitialCompletion = Completion::WhenTold;
  Tap(*catalogueView->CloseButton());
  Tap(*catalogueView->CloseButton());
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 2);
  ads->CompleteInterstitials();
  runner.Step();
  EXPECT_EQ(windows->calls, (Strings{"ShowStartMenu", "ShowStartMenu"}));
}

TEST_F(ModSelectionTest, InstallAsksForTheWatchAdPopupThenOpensTheInstallScreen) {
  OpenDescription();
  Tap(*descriptionView->InstallButton());
  EXPECT_EQ(windows->calls, Strings{"ShowWatchAdPopup(3)"});
  EXPECT_EQ(windows->clicksAtCall, std::vector<int>{1});
  ASSERT_TRUE(windows->lastWatchAdCallback);
  windows->lastWatchAdCallback();
  EXPECT_EQ(windows->calls, (Strings{"ShowWatchAdPopup(3)", "ShowInstallModScreen(3)"}));
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(ModSelectionTest, InstallScreenIdIsReadWhenThePopupIsDone) {
  OpenDescription();
  Tap(*descriptionView->InstallButton());
  descriptionView->modId = 2;
  windows->lastWatchAdCallback();
  EXPECT_EQ(windows->calls.back(), "ShowInstallModScreen(2)");
}

TEST_F(ModSelectionTest, DescriptionCloseWaitsForTheInterstitialAFrameAndATenth) {
  OpenDescription();
  ads->interstitialCompletion = Completion::WhenTold;
  Tap(*descriptionView->CloseButton());
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  runner.RunFor(1.0);
  EXPECT_TRUE(windows->calls.empty());

  ads->CompleteInterstitials();
  runner.Step();  // the completion reaches the main thread; the tenth starts here
  runner.RunFor(0.08);
  EXPECT_TRUE(windows->calls.empty());
  runner.RunFor(0.05);
  EXPECT_EQ(windows->calls, Strings{"ShowModSelectionScreen"});
}

TEST_F(ModSelectionTest, HiddenDescriptionScreenHasNoInstallHandler) {
  OpenDescription();
  description->SetActive(false);
  descriptionView->InstallButton()->Click();
  EXPECT_TRUE(windows->calls.empty());
}

}  // namespace
