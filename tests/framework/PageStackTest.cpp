/*
 * Checks how pages replace one another, lie over one another and return, by comparing the active
 * flags of their objects with the trail of pages kept by UIPageController. Tests create their
 * pages first, then call StartScene, and then drive them through UIPage or, in the ScreenView
 * suite, through BaseScreenController. ShowThis(false) replaces the current page and
 * ShowThis(true) leaves it visible underneath; both extend the trail that Back follows. The active
 * page is read through a static call, so it isn't tied to one controller object.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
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
  // The UIPage is looked up, not added here, and dereferenced without a check, so it has to be on
  // the object by the time both components are added.
  UIPage& Page(const char* name, bool startVisible = false) {
    auto& object = ScreenObject(name, !startVisible);
    object.AddComponent<BaseScreenView>();
    object.AddComponent<BaseScreenController>();
    return *object.GetComponent<UIPage>();
  }
  // Call this after the pages are created; the one frame lets the page that starts visible become
  // the first entry of the trail.
  void StartScene() {
    scene->Start();
    runner.Step();
  }
  // Oldest page first, the current one last. It is a copy, so it can be kept and compared after
  // further navigation.
  std::vector<UIPage*> History() const {
    std::vector<UIPage*> history;
    for (std::size_t i = 0; i < pages->HistorySize(); ++i) history.push_back(pages->HistoryAt(i));
    return history;
  }
};

TEST_F(PageStack, TheTrailIsCutToItsLastEntryPastItsCapacity) {
  std::vector<UIPage*> many;
  for (int i = 0; i < 258; ++i) many.push_back(&Page(("p" + std::to_string(i)).c_str()));
  StartScene();
  // A separate controller with a small capacity. The size is tested before a page is added: the
  // 257th Show finds 256 entries, which still fits, and leaves 257. The 258th finds 257, cuts the
  // trail to its last entry, many[256], and adds many[257], which gives 2.
  UIPageController controller(256);
  for (int i = 0; i < 257; ++i) controller.Show(many[i]);
  EXPECT_EQ(controller.HistorySize(), 257u);
  controller.Show(many[257]);
  ASSERT_EQ(controller.HistorySize(), 2u);
  EXPECT_EQ(controller.HistoryAt(0), many[256]);
  EXPECT_EQ(controller.HistoryAt(1), many[257]);
  EXPECT_EQ(UIPageController::ActiveNow(), many[257]);
}

// Returning to a page of the trail cuts it back there, and a closed page leaves it: going back
// can neither loop between two screens nor reach a screen that was closed.
TEST_F(PageStack, ReturningCutsTheTrailAndClosingLeavesIt) {
  auto& main = Page("main", true);
  auto& list = Page("list");
  auto& item = Page("item");
  auto& over = Page("over");
  StartScene();
  list.ShowThis(false);
  item.ShowThis(false);
  // The trail was main, list, item. The list is already in it, so the trail is cut back to main,
  // list instead of growing to four entries.
  list.ShowThis(false);  // the item's own close returns to the list
  EXPECT_EQ(History(), (std::vector<UIPage*>{&main, &list}));
  EXPECT_EQ(list.Previous(), &main);
  item.Back();  // a late back of the item, which is closed: nothing
  EXPECT_TRUE(list.Object().ActiveSelf());

  item.ShowThis(false);
  over.ShowThis(true);
  // The trail goes from main, list, item, over to main, list, over, so the page on top now returns
  // to the list and not to the closed item.
  item.Close();  // closed under the page laid over it
  EXPECT_FALSE(item.Object().ActiveSelf());
  EXPECT_EQ(over.Previous(), &list);
  over.Back();
  EXPECT_TRUE(list.Object().ActiveSelf());
  list.Back();
  EXPECT_TRUE(main.Object().ActiveSelf());
  EXPECT_EQ(History(), (std::vector<UIPage*>{&main}));
  main.Back();  // the first page has nothing before it
  EXPECT_TRUE(main.Object().ActiveSelf());
}

TEST_F(PageStack, ShowingLogsThePage) {
  auto& a = Page("Main", true);
  // Created before the scene starts, because the page that starts visible is logged during the
  // start.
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
  // Laid over, so b stays active; going back from c then has to hide c alone, with no need to show
  // b again.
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
  EXPECT_EQ(History(), (std::vector<UIPage*>{&a}));
}

TEST_F(PageStack, BackOnAPageThatWasOnlyActivatedDoesNothing) {
  auto& a = Page("a", true);
  auto& b = Page("b");
  StartScene();
  // Show activates the object without entering the trail, so a stays active and Back on b has no
  // step to undo.
  b.Show();
  auto before = History();
  b.Back();
  EXPECT_TRUE(b.Object().ActiveSelf());
  EXPECT_TRUE(a.Object().ActiveSelf());
  EXPECT_EQ(History(), before);
}

TEST_F(PageStack, AnAnimatedBaseScreenDelaysTheReplacementUntilItsHideEnds) {
  auto& a = Page("a", true);
  auto& b = Page("b");
  // The animation sits on the page being left: a has to finish its 0.5 s hide before b may appear,
  // so both flags are unchanged right after ShowThis.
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
  // 0.55 s is just past the 0.5 s tween, with room for the frame that does the swap.
  runner.RunFor(0.55);
  EXPECT_FALSE(a.Object().ActiveSelf());
  EXPECT_TRUE(b.Object().ActiveSelf());
  EXPECT_EQ(UIPageController::ActiveNow(), &b);
}

// Same fixture under its own suite name, for navigation through the screen controller.
class ScreenView : public PageStack {};

TEST_F(ScreenView, ShownOverKeepsTheScreenBelowAndDirectShowingLeavesTheHistory) {
  auto& main = Page("main", true);
  auto& over = Page("over");
  auto& direct = Page("direct");
  StartScene();
  over.GetComponent<BaseScreenController>()->ShowScreen(true);
  EXPECT_TRUE(main.Object().ActiveSelf());
  auto before = History();
  // The screen becomes visible without being recorded, so GoBack on the laid-over screen still
  // leads to main.
  direct.GetComponent<BaseScreenController>()->ShowScreenDirectly();
  EXPECT_TRUE(direct.Object().ActiveSelf());
  EXPECT_EQ(History(), before);
  over.GetComponent<BaseScreenController>()->GoBack();
  EXPECT_FALSE(over.Object().ActiveSelf());
  EXPECT_EQ(UIPageController::ActiveNow(), &main);
}

// The banner follows the screen that ends up shown, going forward and going back.
TEST_F(ScreenView, TheBannerFollowsTheScreenShown) {
  auto& main = Page("main", true);
  auto& noBanner = Page("noBanner");
  auto& withBanner = Page("withBanner");
  noBanner.GetComponent<BaseScreenView>()->withBanner = false;
  StartScene();
  noBanner.GetComponent<BaseScreenController>()->ShowScreen(false);
  withBanner.GetComponent<BaseScreenController>()->ShowScreen(false);
  withBanner.GetComponent<BaseScreenController>()->GoBack();
  noBanner.GetComponent<BaseScreenController>()->GoBack();
  // In order: noBanner shown hides it, withBanner shown brings it back, going back to noBanner
  // hides it, going back to main shows it. The list is exact, so the start of main must not add a
  // call.
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"HideBanner", "ShowBanner", "HideBanner", "ShowBanner"}));
  EXPECT_TRUE(main.Object().ActiveSelf());
}

}  // namespace
