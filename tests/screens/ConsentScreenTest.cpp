#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/services/SystemOpener.h"
#include "support/FakeWindowsManager.h"
#include "support/ScreenFixture.h"
#include "ui/screens/ConsentScreen/ConsentScreenController.h"
#include "ui/screens/ConsentScreen/ConsentScreenView.h"

namespace {

using namespace LoomwingMods::UI::ConsentScreen;
using Platform::UI::Button;
using Platform::UI::Toggle;

struct InitialToggles {
  bool admob;
  bool unity;
};

// The consent page as the scene builds it: the text and the settings sub-page (with the two
// toggles) in one place, the heading, and four buttons along the bottom.
class ConsentPageFixture : public Testing::ScreenFixture {
 protected:
  void Build(InitialToggles toggles = {true, true}) {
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

class ConsentAccept : public ConsentPageFixture, public ::testing::TestWithParam<InitialToggles> {};

TEST_P(ConsentAccept, WithoutTouchingStoresTheTogglesInitialStatesThenHidesAndCallsBack) {
  auto toggles = GetParam();
  Build(toggles);
  Tap(*view->AcceptButton());
  auto text = [](bool on) { return on ? std::string("true") : std::string("false"); };
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"IsPersonalizeAdsAdmob=" + text(toggles.admob),
                                                  "IsPersonalizeAdsUnity=" + text(toggles.unity)}));
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(closeRuns, 1);
  EXPECT_TRUE(hiddenBeforeClose);
}

INSTANTIATE_TEST_SUITE_P(EveryStart, ConsentAccept,
                         ::testing::Values(InitialToggles{true, true}, InitialToggles{true, false},
                                           InitialToggles{false, true}, InitialToggles{false, false}));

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
  for (auto* button : {view->SettingsButton(), view->AcceptButton(), view->AdmobPolicyButton(), view->UnityPolicyButton()}) {
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
  }
  EXPECT_EQ(view->AdmobToggle()->OnValueChanged().ListenerCount(), 0u);
  EXPECT_EQ(view->UnityAdsToggle()->OnValueChanged().ListenerCount(), 0u);

  consent->ShowScreen(true);
  runner.Step();
  EXPECT_EQ(SubPages(), (std::vector<bool>{false, true, true}));
  Tap(*view->AcceptButton());
  Tap(*view->AcceptButton());
  EXPECT_EQ(ads->Count("IsPersonalizeAdsAdmob=true"), 2);
  EXPECT_EQ(closeRuns, 2);  // accepting again runs the callback again
}

}  // namespace
