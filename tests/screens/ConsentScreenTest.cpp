#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"
#include "platform/services/SystemOpener.h"
#include "support/FakeWindowsManager.h"
#include "support/ScreenFixture.h"
#include "ui/screens/ConsentScreen/ConsentScreenController.h"
#include "ui/screens/ConsentScreen/ConsentScreenView.h"
#include "ui/screens/TextLinks/OpenLink.h"
#include "support/ExpectLog.h"

namespace {

using namespace LoomwingMods::UI::ConsentScreen;
namespace UI = LoomwingMods::UI;
using Platform::UI::Button;
using Platform::UI::Toggle;

struct InitialToggles {
  bool admob;
  bool unity;
};

// The consent page as the scene builds it: the text and the settings sub-page (with the two
// toggles, off as the scene starts them) in one place, the heading, and five buttons.
class ConsentPageFixture : public Testing::ScreenFixture {
 protected:
  void Build(InitialToggles toggles = {false, false}) {
    Packages::ServiceLocator::ServiceLocatorManager::Instance().Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(
        windows);
    Platform::SystemOpener::Set(opener);
    auto& object = ScreenObject("ConsentPage");
    view = &object.AddComponent<ConsentScreenView>();
    view->mainSubPage = &UIObject("mainSubPage", &object).Object();
    auto& settings = UIObject("settingsSubPage", &object).Object();
    view->settingsSubPage = &settings;
    view->settingsTextHeader = &UIObject("settingsTextHeader", &object).Object();
    view->admobToggle = &AddWidget<Toggle>("admobToggle", settings, {100, 1200});
    view->unityAdsToggle = &AddWidget<Toggle>("unityAdsToggle", settings, {100, 1000});
    view->AdmobToggle()->SetIsOnWithoutNotify(toggles.admob);
    view->UnityAdsToggle()->SetIsOnWithoutNotify(toggles.unity);
    view->settingsButton = &AddWidget<Button>("settings", object, {0, 100});
    view->acceptButton = &AddWidget<Button>("accept", object, {250, 100});
    view->declineButton = &AddWidget<Button>("decline", object, {250, 300});
    view->admobPolicyButton = &AddWidget<Button>("admobPolicy", object, {500, 100});
    view->unityPolicyButton = &AddWidget<Button>("unityPolicy", object, {750, 100});
    consent = &object.AddComponent<ConsentScreenController>();
    consent->SetOnConsentClose([this] {
      ++closeRuns;
      hiddenBeforeClose = windows->calls == std::vector<std::string>{"HideConsentPage"};
    });
    scene->Start();
    runner.Step();
    consent->ShowScreen(true);  // as the window manager shows it, over the loading screen
    runner.Step();
  }
  ~ConsentPageFixture() { Platform::SystemOpener::Set(std::make_shared<Platform::DesktopOpener>()); }

  std::vector<bool> SubPages() const {
    return {view->MainSubPage()->ActiveSelf(), view->SettingsSubPage()->ActiveSelf(),
            view->SettingsTextHeader()->ActiveSelf()};
  }

  std::shared_ptr<Testing::FakeWindowsManager> windows = std::make_shared<Testing::FakeWindowsManager>();
  std::shared_ptr<Platform::RecordingOpener> opener = std::make_shared<Platform::RecordingOpener>();
  ConsentScreenView* view = nullptr;
  ConsentScreenController* consent = nullptr;
  int closeRuns = 0;
  bool hiddenBeforeClose = false;
};

// Declining is as plain as accepting: accept on the text gives both consents, decline neither;
// in the settings, accept stores what the switches show, whatever the scene started them at.
struct AnswerCase {
  bool onSettings;
  InitialToggles toggles;
  bool accept;  // else decline
  InitialToggles stored;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << (c.accept ? "accept" : "decline") << (c.onSettings ? " in the settings" : " on the text") << " with "
      << c.toggles.admob << "/" << c.toggles.unity;
}

class ConsentAnswer : public ConsentPageFixture, public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ConsentAnswer, StoresItsAnswersThenHidesAndCallsBack) {
  const auto& c = GetParam();
  Build(c.toggles);
  if (c.onSettings) Tap(*view->SettingsButton());
  Tap(c.accept ? *view->AcceptButton() : *view->DeclineButton());
  auto text = [](bool on) { return on ? std::string("true") : std::string("false"); };
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"IsPersonalizeAdsAdmob=" + text(c.stored.admob),
                                                  "IsPersonalizeAdsUnity=" + text(c.stored.unity)}));
  // The switches show what was stored, for a later look at the settings.
  EXPECT_EQ(view->AdmobToggle()->IsOn(), c.stored.admob);
  EXPECT_EQ(view->UnityAdsToggle()->IsOn(), c.stored.unity);
  EXPECT_EQ(Clicks(), c.onSettings ? 2 : 1);
  EXPECT_EQ(closeRuns, 1);
  EXPECT_TRUE(hiddenBeforeClose);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ConsentAnswer,
    ::testing::Values(AnswerCase{false, {false, false}, true, {true, true}},
                      AnswerCase{false, {false, true}, false, {false, false}},
                      AnswerCase{true, {false, false}, true, {false, false}},
                      AnswerCase{true, {true, false}, true, {true, false}},
                      AnswerCase{true, {false, true}, true, {false, true}},
                      AnswerCase{true, {true, true}, false, {false, false}}));

class ConsentPage : public ConsentPageFixture, public ::testing::Test {};

TEST_F(ConsentPage, StartsOnTheMainText) {
  Build();
  EXPECT_EQ(SubPages(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(view->IsShowingToggles());
}

TEST_F(ConsentPage, SwitchingAToggleWritesItsAnswerAtOnce) {
  Build({true, false});
  Tap(*view->SettingsButton());
  Tap(*view->AdmobToggle());
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"IsPersonalizeAdsAdmob=false"}));
  Tap(*view->UnityAdsToggle());
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"IsPersonalizeAdsAdmob=false", "IsPersonalizeAdsUnity=true"}));
  EXPECT_EQ(closeRuns, 0);
  EXPECT_EQ(Clicks(), 1);  // the settings button; the toggles play none
}

TEST_F(ConsentPage, TheSettingsButtonSwitchesSubPagesAndLogsEachPress) {
  Build();
  Platform::LogCapture log;
  Tap(*view->SettingsButton());
  EXPECT_EQ(SubPages(), (std::vector<bool>{false, true, true}));
  EXPECT_TRUE(view->IsShowingToggles());
  Tap(*view->SettingsButton());
  EXPECT_EQ(SubPages(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(view->IsShowingToggles());
  EXPECT_EQ(log.CountStartingWith("SHOW TOGGLES"), 2);
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(ConsentPage, PolicyButtonsOpenTheirPagesInTheBrowser) {
  Build();
  consent->admobPolicyUrl = "https://primary.example/policy";
  consent->unityPolicyUrl = "https://secondary.example/privacy";
  Tap(*view->AdmobPolicyButton());
  Tap(*view->UnityPolicyButton());
  EXPECT_EQ(opener->Urls(),
            (std::vector<std::string>{"https://primary.example/policy", "https://secondary.example/privacy"}));
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(ConsentPage, HidingRemovesEveryListenerAndShowingAgainKeepsTheSubPageAndAnswersOnce) {
  Build();
  view->AcceptButton()->OnClick().AddListener([] {}).Release();
  view->AdmobToggle()->OnValueChanged().AddListener([](bool) {}).Release();
  Tap(*view->SettingsButton());
  consent->HideScreen(nullptr);
  for (auto* button : {view->SettingsButton(), view->AcceptButton(), view->DeclineButton(), view->AdmobPolicyButton(),
                       view->UnityPolicyButton()}) {
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
  }
  EXPECT_EQ(view->AdmobToggle()->OnValueChanged().ListenerCount(), 0u);
  EXPECT_EQ(view->UnityAdsToggle()->OnValueChanged().ListenerCount(), 0u);

  consent->ShowScreen(true);
  runner.Step();
  EXPECT_EQ(SubPages(), (std::vector<bool>{false, true, true}));
  Tap(*view->AcceptButton());
  Tap(*view->AcceptButton());
  EXPECT_EQ(ads->Count("IsPersonalizeAdsAdmob=false"), 2);
  EXPECT_EQ(closeRuns, 2);  // accepting again runs the callback again
}

TEST_F(ConsentPage, APolicyLinkThatCannotBeOpenedSaysSoInThePlayersLanguage) {
  Platform::Localization::Localization::Instance().SetPhrases(
      "English", {{UI::kLinkFailedPhrase, "This link could not be opened: {0}"}});
  Build();
  opener->FailUrls("the system opener has no app that opens this file");
  Testing::ExpectLog notOpened{Platform::Log::Level::Warning, "Link not opened: "};
  consent->admobPolicyUrl = "https://primary.example/policy";
  Tap(*view->AdmobPolicyButton());
  EXPECT_EQ(windows->calls, (std::vector<std::string>{
                                "ShowUniversalText(This link could not be opened: https://primary.example/policy)"}));
  EXPECT_TRUE(notOpened.Seen());
}

// Consent can be changed at any time: opened again, the page shows its settings with the
// answers in force (not the scene's first states), and the back key leaves them as they are.
TEST_F(ConsentPage, OpenedAgainShowsTheAnswersInForceAndBackLeavesThemAsTheyAre) {
  Build();
  Tap(*view->AcceptButton());
  consent->SetOnConsentClose(nullptr);
  ads->calls.clear();
  ads->SetIsPersonalizeAdsAdmob(false);  // as stored: primary withdrawn, secondary given
  ads->SetIsPersonalizeAdsUnity(true);
  ads->calls.clear();
  windows->calls.clear();

  consent->OpenSettings();
  consent->ShowScreen(true);
  runner.Step();
  EXPECT_EQ(SubPages(), (std::vector<bool>{false, true, true}));
  EXPECT_FALSE(view->AdmobToggle()->IsOn());
  EXPECT_TRUE(view->UnityAdsToggle()->IsOn());
  consent->OnBackKey();
  EXPECT_EQ(windows->calls, (std::vector<std::string>{"HideConsentPage"}));
  EXPECT_TRUE(ads->calls.empty());

  // The first time, back only leaves the settings: an answer is awaited.
  windows->calls.clear();
  consent->OnBackKey();
  EXPECT_TRUE(windows->calls.empty());
}

}  // namespace
