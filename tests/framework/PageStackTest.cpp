#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/ui/TestInput.h"
#include "support/ScreenFixture.h"
#include "ui/framework/AnimationPositionElement.h"
#include "ui/framework/BaseScreen.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/framework/BaseScreenView.h"

namespace {

using LoomwingMods::UI::BaseScreenController;
using LoomwingMods::UI::BaseScreenView;
using LoomwingMods::UI::UIPage;
using LoomwingMods::UI::UIPageController;

class PageStack : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  UIPage& Page(const char* name, bool startVisible = false) {
    auto& object = ScreenObject(name, !startVisible);
    object.AddComponent<BaseScreenView>();
    object.AddComponent<BaseScreenController>();
    return *object.GetComponent<UIPage>();
  }
  void StartScene() {
    scene->Start();
    runner.Step();
  }
  std::vector<UIPage*> History() const {
    std::vector<UIPage*> history;
    for (std::size_t i = 0; i < pages->HistorySize(); ++i) history.push_back(pages->HistoryAt(i));
    return history;
  }
  std::vector<UIPage*> LastThree() const {
    auto history = History();
    return {history.end() - 3, history.end()};
  }
};

TEST_F(PageStack, TheHistoryIsCutToItsLastEntryPastItsCapacity) {
  auto& a = Page("a");
  auto& b = Page("b");
  StartScene();
  UIPageController controller(256);
  for (int i = 0; i < 257; ++i) controller.Show(i % 2 ? &a : &b);
  EXPECT_EQ(controller.HistorySize(), 257u);
  UIPage* last = controller.HistoryAt(256);
  controller.Show(&a);
  ASSERT_EQ(controller.HistorySize(), 2u);
  EXPECT_EQ(controller.HistoryAt(0), last);
  EXPECT_EQ(controller.HistoryAt(1), &a);
  EXPECT_EQ(UIPageController::ActiveNow(), &a);
}

TEST_F(PageStack, ShowingLogsThePage) {
  auto& a = Page("Main", true);
  Platform::LogCapture log;
  StartScene();
  EXPECT_EQ(log.TextsStartingWith("Page -> "), (std::vector<std::string>{"Page -> Main (UIPage)"}));
  EXPECT_EQ(UIPageController::ActiveNow(), &a);
}

TEST_F(PageStack, BackReturnsOverReplacedAndLaidOverPages) {
  auto& a = Page("a", true);
  auto& b = Page("b");
  auto& c = Page("c");
  StartScene();

  b.ShowThis(false);
  EXPECT_FALSE(a.Object().ActiveSelf());
  EXPECT_EQ(b.Previous(), &a);
  c.ShowThis(true);
  EXPECT_TRUE(b.Object().ActiveSelf());
  EXPECT_EQ(c.Previous(), &b);

  c.Back();
  EXPECT_FALSE(c.Object().ActiveSelf());
  EXPECT_TRUE(b.Object().ActiveSelf());
  EXPECT_EQ(UIPageController::ActiveNow(), &b);
  b.Back();
  EXPECT_FALSE(b.Object().ActiveSelf());
  EXPECT_TRUE(a.Object().ActiveSelf());
  EXPECT_EQ(LastThree(), (std::vector<UIPage*>{&c, &b, &a}));
  EXPECT_EQ(b.Previous(), &a);  // the chain of predecessors stays as built
}

TEST_F(PageStack, BackOnAPageThatWasOnlyActivatedDoesNothing) {
  auto& a = Page("a", true);
  auto& b = Page("b");
  StartScene();
  b.Show();
  auto before = History();
  b.Back();
  EXPECT_TRUE(b.Object().ActiveSelf());
  EXPECT_TRUE(a.Object().ActiveSelf());
  EXPECT_EQ(History(), before);
}

TEST_F(PageStack, EveryActivePageWithTheFlagStepsBackOnOneBackKey) {
  auto& a = Page("a", true);
  auto& b = Page("b");
  auto& c = Page("c");
  auto& d = Page("d");
  b.hideIsByEscape = true;
  d.hideIsByEscape = true;
  StartScene();
  b.ShowThis(false);  // over a
  c.ShowThis(true);   // over b
  d.ShowThis(true);   // over c
  Platform::UI::TestInput::PressBack();
  runner.Step();
  EXPECT_FALSE(b.Object().ActiveSelf());
  EXPECT_FALSE(d.Object().ActiveSelf());
  EXPECT_TRUE(a.Object().ActiveSelf());
  EXPECT_TRUE(c.Object().ActiveSelf());
  runner.Step();  // the key went down once
  EXPECT_TRUE(c.Object().ActiveSelf());
}

TEST_F(PageStack, AnAnimatedBaseScreenDelaysTheReplacementUntilItsHideEnds) {
  auto& a = Page("a", true);
  auto& b = Page("b");
  auto& screen = a.Object().AddComponent<LoomwingMods::BaseScreen>();
  screen.withAnimation = true;
  auto& target = UIObject("moving", &a.Object());
  auto& element = target.Object().AddComponent<LoomwingMods::AnimationPositionElement>();
  element.target = &target;
  element.animationElementModel.duration = 0.5f;
  screen.animationElements = {&element};
  StartScene();

  b.ShowThis(false);
  EXPECT_TRUE(a.Object().ActiveSelf());
  EXPECT_FALSE(b.Object().ActiveSelf());
  runner.RunFor(0.55);
  EXPECT_FALSE(a.Object().ActiveSelf());
  EXPECT_TRUE(b.Object().ActiveSelf());
  EXPECT_EQ(UIPageController::ActiveNow(), &b);
}

class ScreenView : public PageStack {};

TEST_F(ScreenView, ShownOverKeepsTheScreenBelowAndDirectShowingLeavesTheHistory) {
  auto& main = Page("main", true);
  auto& over = Page("over");
  auto& direct = Page("direct");
  StartScene();
  over.GetComponent<BaseScreenController>()->ShowScreen(true);
  EXPECT_TRUE(main.Object().ActiveSelf());
  auto before = History();
  direct.GetComponent<BaseScreenController>()->ShowScreenDirectly();
  EXPECT_TRUE(direct.Object().ActiveSelf());
  EXPECT_EQ(History(), before);
  over.GetComponent<BaseScreenController>()->GoBack();
  EXPECT_FALSE(over.Object().ActiveSelf());
  EXPECT_EQ(UIPageController::ActiveNow(), &main);
}

TEST_F(ScreenView, GoingBackSetsTheBannerByTheViewsFlag) {
  auto& main = Page("main", true);
  auto& withBanner = Page("withBanner");
  auto& noBanner = Page("noBanner");
  noBanner.GetComponent<BaseScreenView>()->withBanner = false;
  StartScene();
  withBanner.GetComponent<BaseScreenController>()->ShowScreen(false);
  withBanner.GetComponent<BaseScreenController>()->GoBack();
  noBanner.GetComponent<BaseScreenController>()->ShowScreen(false);
  noBanner.GetComponent<BaseScreenController>()->GoBack();
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowBanner", "HideBanner"}));
  EXPECT_TRUE(main.Object().ActiveSelf());
}

}  // namespace
