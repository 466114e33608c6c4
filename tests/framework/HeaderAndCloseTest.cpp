#include <gtest/gtest.h>

#include "core/DoWithDelayUtil.h"
#include "platform/localization/AppLanguages.h"
#include "platform/localization/Localization.h"
#include "support/ScreenFixture.h"
#include "ui/framework/BaseScreenControllerWithHeader.h"
#include "ui/framework/BaseScreenViewWithHeader.h"

namespace {

using namespace LoomwingMods::UI;
using Platform::Localization::Localization;

class HeaderAndClose : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    Localization::ResetForTests();
    for (const auto& language : Platform::Localization::AppLanguageNames()) {
      Localization::Instance().SetPhrases(language, {});
    }
  }

  // A close-bar screen with its header: language button, selector with six buttons, six
  // indicator images and (optionally) a close button.
  BaseScreenControllerWithClose& MakeScreen(const char* name, bool withClose, bool startVisible) {
    auto& object = ScreenObject(name, !startVisible);
    auto& view = object.AddComponent<BaseScreenViewWithClose>();
    view.languageBtn = &AddWidget<Platform::UI::Button>("languageBtn", object, {0, 1800});
    auto& selector = UIObject("selector", &object).Object();
    view.languageSelector = &selector;
    selector.SetActive(false);
    float x = 0;
    for (auto* slot : {&view.ruLangBtn, &view.enLangBtn, &view.tkLangBtn, &view.ptLangBtn, &view.esLangBtn, &view.idLangBtn}) {
      *slot = &AddWidget<Platform::UI::Button>("langBtn", selector, {x, 1000}, {150, 100});
      x += 170;
    }
    for (auto* slot : {&view.ruLangImage, &view.enLangImage, &view.tkLangImage, &view.ptLangImage, &view.esLangImage,
                       &view.idLangImage}) {
      *slot = &UIObject("indicator", &object).Object();
    }
    if (withClose) view.closeButton = &AddWidget<Platform::UI::Button>("close", object, {900, 1800});
    return object.AddComponent<BaseScreenControllerWithClose>();
  }
  BaseScreenViewWithClose& ViewOf(BaseScreenControllerWithClose& c) {
    return *c.Object().GetComponent<BaseScreenViewWithClose>();
  }
  std::vector<bool> Indicators(BaseScreenViewWithClose& v) {
    return {v.RuLangImage()->ActiveSelf(), v.EnLangImage()->ActiveSelf(), v.TkLangImage()->ActiveSelf(),
            v.PtLangImage()->ActiveSelf(), v.EsLangImage()->ActiveSelf(), v.IdLangImage()->ActiveSelf()};
  }
};

TEST_F(HeaderAndClose, TappingSpanishSwitchesTheLanguageAndNotifiesOnceAThirtiethLater) {
  Localization::Instance().SetCurrentLanguage("English");
  auto& screen = MakeScreen("menu", true, true);
  auto& view = ViewOf(screen);
  scene->Start();
  runner.Step();
  int notified = 0;
  auto listener = BaseScreenControllerWithHeader::OnLanguageChanged().AddListener([&] { ++notified; });

  Tap(*view.LanguageBtn());
  EXPECT_TRUE(view.LanguageSelector()->ActiveSelf());
  int clicksBefore = Clicks();
  Tap(*view.EsLangBtn());
  EXPECT_EQ(Localization::Instance().CurrentLanguage(), "Spanish");
  EXPECT_EQ(Indicators(view), (std::vector<bool>{false, false, false, false, true, false}));
  EXPECT_FALSE(view.LanguageSelector()->ActiveSelf());
  EXPECT_EQ(Clicks(), clicksBefore + 1);
  EXPECT_EQ(notified, 0);
  runner.RunFor(0.05);
  EXPECT_EQ(notified, 1);
  runner.RunFor(0.5);
  EXPECT_EQ(notified, 1);
  listener.Reset();
}

TEST_F(HeaderAndClose, AnUnknownLanguageShowsEnglishAndAScreenCatchesUpWhenEnabled) {
  auto& shown = MakeScreen("shown", false, true);
  auto& hidden = MakeScreen("hidden", false, false);
  Localization::Instance().SetCurrentLanguage("Klingon");
  scene->Start();
  runner.Step();
  EXPECT_EQ(Indicators(ViewOf(shown)), (std::vector<bool>{false, true, false, false, false, false}));
  shown.LangButtonClick("Turkish");
  hidden.Object().SetActive(true);
  EXPECT_EQ(Indicators(ViewOf(hidden)), (std::vector<bool>{false, false, true, false, false, false}));
}

TEST_F(HeaderAndClose, AScreenWithoutACloseButtonEnablesAndDisablesCleanly) {
  auto& screen = MakeScreen("noClose", false, true);
  scene->Start();
  runner.Step();
  screen.Object().SetActive(false);
  screen.Object().SetActive(true);
  EXPECT_EQ(ViewOf(screen).CloseButton(), nullptr);
}

TEST_F(HeaderAndClose, DefaultCloseGoesBackATenthAfterTheCallbackReachedTheMainThread) {
  auto& main = MakeScreen("main", false, true);
  auto& other = MakeScreen("other", true, false);
  scene->Start();
  runner.Step();
  other.ShowScreen(false);
  ads->interstitialCompletion = Testing::FakeAdsManager::Completion::WhenTold;

  Tap(*ViewOf(other).CloseButton());
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  runner.RunFor(1.0);
  EXPECT_TRUE(other.Object().ActiveSelf());  // still waiting for the ads manager

  ads->CompleteInterstitials();
  runner.Step();  // the hand-off runs on this frame and starts the 0.1 s wait
  runner.RunFor(0.05);
  EXPECT_TRUE(other.Object().ActiveSelf());
  runner.RunFor(0.07);
  EXPECT_FALSE(other.Object().ActiveSelf());
  EXPECT_TRUE(main.Object().ActiveSelf());
}

}  // namespace
