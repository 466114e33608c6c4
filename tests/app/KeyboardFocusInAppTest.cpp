// The keyboard in the real scene: focus order on real screens, Enter on the focused button,
// and no focus beneath a popup or a full-screen ad.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LaterStartScene.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Input.h"

namespace {

using Platform::UI::FocusNavigator;
using Platform::UI::Key;

class KeyboardInApp : public LaterStartScene {
 protected:
  Platform::Scene& Scene() { return session->Scene(); }
  FocusNavigator& Focus() { return FocusNavigator::Of(Scene()); }
  void Press(Key key, bool shift = false) {
    Platform::UI::Input::Of(Scene()).InjectKey(key, shift);
    runner->Step();
  }
  // Each reachable widget as "screen/name" (the screen: its ancestor under the safe area).
  std::vector<std::string> ReachableNames() {
    std::vector<std::string> names;
    for (auto* object : Focus().Reachable()) {
      const Platform::SceneObject* screen = object;
      while (screen->Parent() && screen->Parent()->Name() != "SafeArea") screen = screen->Parent();
      names.push_back(screen->Name() + "/" + object->Name());
    }
    return names;
  }
};

TEST_F(KeyboardInApp, FocusFollowsReadingOrderOnTheMainMenuAndTheCatalogue) {
  windows->ShowStartMenu();
  runner->RunFor(1.0);
  EXPECT_EQ(ReachableNames(), (std::vector<std::string>{"MainMenu/Language", "MainMenu/Mods", "MainMenu/Instructions",
                                                        "MainMenu/Policy", "MainMenu/Switch", "MainMenu/AdSettings"}));

  windows->ShowModSelectionScreen();
  runner->RunFor(1.0);
  std::vector<std::string> catalogue{"ModSelection/Close", "ModSelection/Language", "ModSelection/List"};
  for (int i = 1; i <= 8; ++i) catalogue.push_back("ModSelection/Item" + std::to_string(i));
  EXPECT_EQ(ReachableNames(), catalogue);
  // Tab walks exactly that order, then starts over.
  for (std::size_t i = 0; i <= catalogue.size(); ++i) {
    Press(Key::Tab);
    ASSERT_NE(Focus().Focused(), nullptr);
    EXPECT_EQ("ModSelection/" + Focus().Focused()->Name(), catalogue[i % catalogue.size()]) << i;
  }
}

TEST_F(KeyboardInApp, EnterPressesTheFocusedButton) {
  windows->ShowStartMenu();
  runner->RunFor(1.0);
  Press(Key::Tab);
  Press(Key::Tab);
  ASSERT_EQ(Focus().Focused()->Name(), "Mods");
  Press(Key::Enter);
  runner->RunFor(1.0);
  EXPECT_TRUE(Scene().FindObject("ModSelection")->ActiveInHierarchy());
  EXPECT_FALSE(Scene().FindObject("MainMenu")->ActiveInHierarchy());
  // The pressed button's screen has gone: so has the focus.
  EXPECT_EQ(Focus().Focused(), nullptr);
}

TEST_F(KeyboardInApp, NoFocusReachesTheScreenBeneathAPopup) {
  windows->ShowAppDescriptionScreen(0);
  runner->RunFor(1.0);
  Press(Key::Tab);
  ASSERT_NE(Focus().Focused(), nullptr);
  std::vector<std::string> description = ReachableNames();

  windows->ShowWatchAdPopup(0, nullptr);
  runner->RunFor(1.0);
  EXPECT_EQ(Focus().Focused(), nullptr);  // it was on the screen now beneath
  std::vector<std::string> popup = ReachableNames();
  ASSERT_FALSE(popup.empty());
  for (const std::string& name : popup) EXPECT_EQ(name.rfind("WatchAd/", 0), 0u) << name;
  for (std::size_t i = 0; i < popup.size() * 2; ++i) {
    Press(Key::Tab);
    EXPECT_TRUE(Focus().Focused()->GetComponentInParent<LoomwingMods::UI::BaseScreenController>() ==
                Scene().FindObject("WatchAd")->GetComponent<LoomwingMods::UI::BaseScreenController>());
  }

  windows->HideWatchAdPopup();
  runner->RunFor(1.0);
  EXPECT_EQ(ReachableNames(), description);
}

}  // namespace
