// The back key in the real scene, in virtual time: every screen and popup, reached each way the
// app allows, steps back along the screens the user came from to the main menu, never to a
// screen that was closed; while a popup or a full-screen ad is up the key acts on that alone;
// and the banner follows the screen shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppInScene.h"
#include "platform/services/ReviewDialog.h"

namespace {

const std::vector<std::string> kScreens{"MainMenu", "ModSelection", "AppDescription1", "AppDescription2", "Install",
                                        "InstallResult", "Help", "Privacy", "Loading"};
const std::vector<std::string> kPopups{"Consent", "WatchAd", "Saving", "Message", "WorldChoice"};

bool BannerExpectedOn(const std::string& screen) {
  return screen != "ModSelection" && screen.rfind("AppDescription", 0) != 0;
}

class BackKey : public Testing::AppInScene {
 public:
  // The app at its main menu (a later start), or at the consent page of a first run.
  void Start(bool firstRun = false) {
    if (firstRun) return StartApp(true);
    StartAtTheMainMenu();
    ASSERT_EQ(Shown(), "MainMenu");
  }

  // The full screens and popups up now, bottom first.
  std::vector<std::string> Up() const {
    std::vector<std::string> up;
    for (auto& name : kScreens) {
      if (Active(name)) up.push_back(name);
    }
    for (auto& name : kPopups) {
      if (Active(name)) up.push_back(name);
    }
    return up;
  }
  // The one full screen shown, or what is wrong.
  std::string Shown() const {
    std::vector<std::string> screens;
    for (auto& name : kScreens) {
      if (Active(name)) screens.push_back(name);
    }
    if (screens.size() == 1) return screens[0];
    std::string all = "several screens:";
    for (auto& name : screens) all += " " + name;
    return screens.empty() ? "no screen" : all;
  }

  // A tap, then time for its interstitial step, delays and animations to end.
  void TapAndSettle(const std::string& path) {
    Tap(path);
    Settle();
  }
  void Settle() {
    runner->RunFor(1.0);
    CloseAdsAsAUserWould();
  }
  // The scripted presenter closes each ad once it allows it, as a user would.
  void CloseAdsAsAUserWould() {
    while (presenter->IsFullScreenShowing()) runner->RunFor(1.0);
  }
  void PressBack() {
    Platform::UI::TestInput::PressBack();
    runner->RunFrames(2);
    runner->RunFor(1.0);
  }
  bool BannerShowing() const { return presenter->State().IsAnyBannerShowing(); }

  // Back until the main menu, at most `limit` presses: the screens shown after each press.
  std::vector<std::string> BackToTheMainMenu(int limit = 8) {
    std::vector<std::string> shown;
    for (int i = 0; i < limit && (shown.empty() || shown.back() != "MainMenu"); ++i) {
      PressBack();
      shown.push_back(Shown());
      EXPECT_EQ(BannerShowing(), BannerExpectedOn(shown.back())) << "banner on " << shown.back();
    }
    // The main menu stays where it is.
    PressBack();
    EXPECT_EQ(Shown(), "MainMenu");
    return shown;
  }

  void OpenInstallScreen(int item) {
    TapAndSettle("MainMenu/Mods");
    TapAndSettle("ModSelection/Item" + std::to_string(item));
    Tap("AppDescription" + std::to_string(item) + "/InstallButton");
    WatchTheAdToTheInstallScreen();
  }
  // "Yes" on the watch-ad popup, the ads closed as a user would, until the install screen shows.
  void WatchTheAdToTheInstallScreen() {
    Tap("WatchAd/Yes");
    WaitFor([&] {
      CloseAdsAsAUserWould();
      return Active("Install");
    });
    Settle();
  }

  // The manual install of catalogue add-on `item`, up to its result screen.
  void InstallManually(int item) {
    OpenInstallScreen(item);
    Tap("Install/Manual");
    WaitFor([&] { return Active("InstallResult"); });
    Settle();
  }
  void OpenWorldList(const std::string& screen) {
    Tap(screen + "/WorldButton");
    WaitFor([&] { return Active("WorldChoice"); });
  }
};

struct Way {
  const char* name;
  std::function<void(BackKey&)> reach;
  std::string reached;
  std::vector<std::string> backSteps;
};

TEST_F(BackKey, EveryScreenStepsBackToTheMainMenuThroughScreensTheUserCameFrom) {
  const std::vector<Way> ways{
      {"catalogue", [](BackKey& t) { t.TapAndSettle("MainMenu/Mods"); }, "ModSelection", {"MainMenu"}},
      {"description",
       [](BackKey& t) {
         t.TapAndSettle("MainMenu/Mods");
         t.TapAndSettle("ModSelection/Item2");
       },
       "AppDescription2",
       {"ModSelection", "MainMenu"}},
      // The description's own close returns to the catalogue: back must not alternate
      // between the two.
      {"description closed by its X",
       [](BackKey& t) {
         t.TapAndSettle("MainMenu/Mods");
         t.TapAndSettle("ModSelection/Item1");
         t.TapAndSettle("AppDescription1/Header/Close");
       },
       "ModSelection",
       {"MainMenu"}},
      {"a second description after the first",
       [](BackKey& t) {
         t.TapAndSettle("MainMenu/Mods");
         t.TapAndSettle("ModSelection/Item1");
         t.TapAndSettle("AppDescription1/Header/Close");
         t.TapAndSettle("ModSelection/Item2");
       },
       "AppDescription2",
       {"ModSelection", "MainMenu"}},
      {"install screen", [](BackKey& t) { t.OpenInstallScreen(1); }, "Install",
       {"AppDescription1", "ModSelection", "MainMenu"}},
      {"install screen after its back button",
       [](BackKey& t) {
         t.OpenInstallScreen(1);
         t.TapAndSettle("Install/Header/Back");
         t.Tap("AppDescription1/InstallButton");
         t.WatchTheAdToTheInstallScreen();
       },
       "Install",
       {"AppDescription1", "ModSelection", "MainMenu"}},
      // Back pressed as the rewarded ad starts: the ad takes it, the description stays beneath.
      {"install screen after back as the rewarded ad started",
       [](BackKey& t) {
         t.TapAndSettle("MainMenu/Mods");
         t.TapAndSettle("ModSelection/Item1");
         t.Tap("AppDescription1/InstallButton");
         t.Tap("WatchAd/Yes");
         t.PressBack();
         t.WaitFor([&] {
           t.CloseAdsAsAUserWould();
           return t.Active("Install");
         });
         t.Settle();
       },
       "Install",
       {"AppDescription1", "ModSelection", "MainMenu"}},
      {"result of the automatic install",
       [](BackKey& t) {
         t.OpenInstallScreen(1);
         t.TapAndSettle("Install/Auto");
       },
       "InstallResult",
       {"Install", "AppDescription1", "ModSelection", "MainMenu"}},
      {"result of the manual install",
       [](BackKey& t) {
         t.OpenInstallScreen(1);
         t.Tap("Install/Manual");
         t.WaitFor([&] { return t.Active("InstallResult"); });
         t.Settle();
       },
       "InstallResult",
       {"Install", "AppDescription1", "ModSelection", "MainMenu"}},
      // The finished install screens are closed: back from the catalogue goes home.
      {"catalogue after back to add-ons (automatic)",
       [](BackKey& t) {
         t.OpenInstallScreen(2);
         t.TapAndSettle("Install/Auto");
         t.TapAndSettle("InstallResult/BackToMods");
       },
       "ModSelection",
       {"MainMenu"}},
      {"catalogue after back to add-ons (manual)",
       [](BackKey& t) {
         t.OpenInstallScreen(2);
         t.Tap("Install/Manual");
         t.WaitFor([&] { return t.Active("InstallResult"); });
         t.Settle();
         t.TapAndSettle("InstallResult/BackToMods");
       },
       "ModSelection",
       {"MainMenu"}},
      {"instructions", [](BackKey& t) { t.TapAndSettle("MainMenu/Instructions"); }, "Help", {"MainMenu"}},
      {"privacy policy from the menu", [](BackKey& t) { t.TapAndSettle("MainMenu/Policy"); }, "Privacy", {"MainMenu"}},
      {"privacy policy from the instructions",
       [](BackKey& t) {
         t.TapAndSettle("MainMenu/Instructions");
         t.TapAndSettle("Help/Policy");
       },
       "Privacy",
       {"Help", "MainMenu"}},
      {"instructions after the policy was accepted",
       [](BackKey& t) {
         t.TapAndSettle("MainMenu/Instructions");
         t.TapAndSettle("Help/Policy");
         t.TapAndSettle("Privacy/Accept");
       },
       "Help",
       {"MainMenu"}},
  };
  for (auto& way : ways) {
    SCOPED_TRACE(way.name);
    Start();
    if (HasFatalFailure()) return;
    way.reach(*this);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Shown(), way.reached);
    EXPECT_EQ(BannerShowing(), BannerExpectedOn(way.reached));
    EXPECT_EQ(BackToTheMainMenu(), way.backSteps);
    TearDown();
  }
}

struct Popup {
  const char* name;
  std::function<void(BackKey&)> open;
  std::string beneath;
  // What is up after one press: the popup gone, or (for popups that wait) still there.
  std::vector<std::string> afterOnePress;
};

TEST_F(BackKey, WithAPopupUpTheKeyActsOnThePopupAloneAndNeverOnTheScreenBeneath) {
  const std::vector<Popup> popups{
      {"watch-ad popup",
       [](BackKey& t) {
         t.TapAndSettle("MainMenu/Mods");
         t.TapAndSettle("ModSelection/Item1");
         t.Tap("AppDescription1/InstallButton");
       },
       "AppDescription1",
       {"AppDescription1"}},
      {"language list of the catalogue",
       [](BackKey& t) {
         t.TapAndSettle("MainMenu/Mods");
         t.Tap("ModSelection/Header/Language");
       },
       "ModSelection",
       {"ModSelection"}},
      {"language list of the main menu", [](BackKey& t) { t.Tap("MainMenu/Header/Language"); }, "MainMenu",
       {"MainMenu"}},
      {"world list of the result screen",
       [](BackKey& t) {
         t.InstallManually(1);
         t.OpenWorldList("InstallResult");
       },
       "InstallResult",
       {"InstallResult"}},
      {"world list of an installed add-on's description",
       [](BackKey& t) {
         t.InstallManually(1);
         t.TapAndSettle("InstallResult/BackToMods");
         t.TapAndSettle("ModSelection/Item1");
         t.WaitFor([&] { return t.Active("AppDescription1/WorldButton"); });
         t.OpenWorldList("AppDescription1");
       },
       "AppDescription1",
       {"AppDescription1"}},
  };
  for (auto& popup : popups) {
    SCOPED_TRACE(popup.name);
    Start();
    if (HasFatalFailure()) return;
    popup.open(*this);
    if (HasFatalFailure()) return;
    auto upBefore = Up();
    PressBack();
    EXPECT_EQ(Up(), popup.afterOnePress) << "before: " << ::testing::PrintToString(upBefore);
    EXPECT_FALSE(Active(popup.beneath + "/LanguageSelector"));
    // Nothing of the popup is left to tap: the screen beneath goes on as before.
    EXPECT_FALSE(Active("WatchAd/Yes"));
    runner->RunFor(3.0);
    EXPECT_EQ(Shown(), popup.beneath);
    TearDown();
  }
}

// The store's rating dialog over the result screen: back answers "not now" and nothing else.
TEST_F(BackKey, TheRatingDialogTakesTheKeyAlone) {
  Start();
  OpenInstallScreen(1);
  TapAndSettle("Install/Auto");
  Tap("InstallResult/RateUs");
  WaitFor([&] { return Platform::Review::ReviewDialog::Find(session->Scene()) != nullptr; });
  PressBack();
  EXPECT_EQ(Platform::Review::ReviewDialog::Find(session->Scene()), nullptr);
  EXPECT_EQ(Shown(), "InstallResult");
  EXPECT_EQ(BackToTheMainMenu(), (std::vector<std::string>{"Install", "AppDescription1", "ModSelection", "MainMenu"}));
}

TEST_F(BackKey, TheSavingPopupWaitsForTheInstallsAnswer) {
  Start();
  OpenInstallScreen(1);
  Tap("Install/Manual");
  ASSERT_TRUE(Active("Saving"));
  Platform::UI::TestInput::PressBack();
  runner->RunFrames(1);
  EXPECT_TRUE(Active("Install"));
  EXPECT_FALSE(Active("AppDescription1"));
  WaitFor([&] { return Active("InstallResult"); });
  Settle();
  EXPECT_EQ(Shown(), "InstallResult");
}

// The install screen's back, then its manual install at each moment while the screen closes
// (its delayed start falls before or after the close): either the install runs to its report
// and the result screen tells it, or it never starts and nothing waits for it; the saving popup
// never stays up, and back still leads home.
TEST_F(BackKey, AManualInstallTappedAsTheInstallScreenClosesReportsOrNeverStarts) {
  for (int step = 0; step <= 8; ++step) {
    const double gap = 0.025 * step;
    SCOPED_TRACE("manual " + std::to_string(gap) + " s after back");
    Start();
    if (HasFatalFailure()) return;
    OpenInstallScreen(1);
    // Once more, right after an interstitial: the next back closes the screen at once.
    TapAndSettle("Install/Header/Back");
    Tap("AppDescription1/InstallButton");
    WatchTheAdToTheInstallScreen();
    Tap("Install/Header/Back");
    runner->RunFor(gap);
    const bool tapped = Active("Install/Manual");
    if (tapped) Platform::UI::TestInput::Tap(*Find("Install/Manual")->GetComponent<Platform::UI::Button>());
    runner->RunFrames(2);
    EXPECT_EQ(Active("Saving"), tapped);
    // The plugin answers in real time; the back's interstitial is closed as a user would.
    WaitFor([&] {
      CloseAdsAsAUserWould();
      return !Active("Saving");
    });
    Settle();
    if (Shown() == "InstallResult") {
      EXPECT_TRUE(Active("InstallResult/Done"));
      EXPECT_EQ(BackToTheMainMenu(), (std::vector<std::string>{"Install", "AppDescription1", "ModSelection", "MainMenu"}));
    } else {
      EXPECT_EQ(Shown(), "AppDescription1");
      EXPECT_EQ(BackToTheMainMenu(), (std::vector<std::string>{"ModSelection", "MainMenu"}));
    }
    TearDown();
  }
}

TEST_F(BackKey, TheConsentPageOfAFirstRunLeavesItsSettingsAndWaitsForAnAnswer) {
  Start(true);
  ASSERT_TRUE(Active("Consent"));
  Tap("Consent/SettingsButton");
  ASSERT_TRUE(Active("Consent/SettingsPage"));
  PressBack();
  EXPECT_TRUE(Active("Consent"));
  EXPECT_FALSE(Active("Consent/SettingsPage"));
  PressBack();
  EXPECT_TRUE(Active("Consent"));
  EXPECT_EQ(Shown(), "Loading");
}

// A full-screen ad takes the key: the screen beneath never changes, and once the ad has closed
// back goes on from the screen the user was on.
TEST_F(BackKey, WithAFullScreenAdUpTheScreenBeneathNeverChanges) {
  Start();
  TapAndSettle("MainMenu/Mods");
  TapAndSettle("ModSelection/Item1");
  presenter->KeepOpen();
  Tap("AppDescription1/InstallButton");
  Tap("WatchAd/Yes");
  WaitFor([&] { return presenter->IsFullScreenShowing(); });
  for (int press = 0; press < 3; ++press) {
    PressBack();
    EXPECT_EQ(Shown(), "AppDescription1");
  }
  // Once its countdown is over the ad allows back: it closes, and the install screen follows.
  runner->RunFor(40.0);
  PressBack();
  EXPECT_FALSE(presenter->IsFullScreenShowing());
  WaitFor([&] { return Active("Install"); });
  Settle();
  EXPECT_EQ(BackToTheMainMenu(), (std::vector<std::string>{"AppDescription1", "ModSelection", "MainMenu"}));
}

}  // namespace
