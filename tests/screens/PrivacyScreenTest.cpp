#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/Image.h"
#include "support/FakeWindowsManager.h"
#include "support/ScreenFixture.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/PrivacyScreen/PrivacyScreenController.h"
#include "ui/screens/PrivacyScreen/PrivacyScreenView.h"

namespace {

using namespace LoomwingMods::UI;
using namespace LoomwingMods::UI::PrivacyScreen;
using Platform::UI::Button;

// The main menu (active from the start) and the privacy screen with a close button, an accept
// button and a policy text three times the height of its scroll view.
class PrivacyPolicy : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    Packages::ServiceLocator::ServiceLocatorManager::Instance().Register<LoomwingMods::Locator::Interfaces::IWindowsManager>(
        windows);
    auto& mainObject = ScreenObject("Main", false);
    mainObject.AddComponent<BaseScreenView>();
    main = &mainObject.AddComponent<BaseScreenController>();

    auto& object = ScreenObject("Privacy");
    view = &object.AddComponent<PrivacyScreenView>();
    view->closeButton = &AddWidget<Button>("close", object, {900, 1800});
    view->acceptButton = &AddWidget<Button>("accept", object, {400, 100});
    auto& scrollRect = AddWidget<Platform::UI::Image>("scroll", object, {0, 400}, {1080, 1000});
    auto& scroll = scrollRect.Object().AddComponent<Platform::UI::ScrollView>();
    auto& content = Platform::UI::CreateUIObject(*scene, "content", &scrollRect.Object());
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 3000});
    scroll.SetContent(content);
    view->descriptionScrollRect = &scroll;
    privacy = &object.AddComponent<PrivacyScreenController>();

    scene->Start();
    runner.Step();
    privacy->ShowScreen(false);
    runner.Step();
  }

  float ScrollPosition() const { return view->DescriptionScrollRect()->VerticalNormalizedPosition(); }
  static void RaiseLanguageChanged() { BaseScreenControllerWithHeader::OnLanguageChanged().Invoke(); }

  std::shared_ptr<Testing::FakeWindowsManager> windows = std::make_shared<Testing::FakeWindowsManager>();
  BaseScreenController* main = nullptr;
  PrivacyScreenView* view = nullptr;
  PrivacyScreenController* privacy = nullptr;
};

TEST_F(PrivacyPolicy, ALanguageChangeScrollsTheTextToItsTopATenthOfASecondLater) {
  view->DescriptionScrollRect()->SetVerticalNormalizedPosition(0.0f);
  RaiseLanguageChanged();
  runner.RunFor(0.08);
  EXPECT_FLOAT_EQ(ScrollPosition(), 0.0f);
  runner.RunFor(0.04);
  EXPECT_FLOAT_EQ(ScrollPosition(), 1.0f);
}

TEST_F(PrivacyPolicy, TheLanguageListenerIsGoneOnceTheScreenIsInactive) {
  auto& event = BaseScreenControllerWithHeader::OnLanguageChanged();
  auto whileShown = event.ListenerCount();
  privacy->HideScreen(nullptr);
  EXPECT_EQ(event.ListenerCount(), whileShown - 1);
  view->DescriptionScrollRect()->SetVerticalNormalizedPosition(0.0f);
  RaiseLanguageChanged();
  runner.RunFor(0.3);
  EXPECT_FLOAT_EQ(ScrollPosition(), 0.0f);

  privacy->ShowScreen(false);
  EXPECT_EQ(event.ListenerCount(), whileShown);
}

TEST_F(PrivacyPolicy, AcceptAndCloseBothClickOnceAndGoBackAfterTheInterstitialStep) {
  for (const char* which : {"accept", "close"}) {
    SCOPED_TRACE(which);
    int clicksBefore = Clicks();
    int interstitialsBefore = ads->Count("ShowAdmobInterstitial");
    Button& button = std::string(which) == "accept" ? *view->AcceptButton() : *view->CloseButton();
    Tap(button);
    EXPECT_EQ(Clicks(), clicksBefore + 1);
    EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), interstitialsBefore + 1);
    EXPECT_TRUE(privacy->Object().ActiveSelf());  // the back step waits a tenth of a second
    runner.RunFor(0.2);
    EXPECT_FALSE(privacy->Object().ActiveSelf());
    EXPECT_TRUE(main->Object().ActiveSelf());
    EXPECT_EQ(Clicks(), clicksBefore + 1);

    privacy->ShowScreen(false);
    runner.Step();
  }
}

}  // namespace
