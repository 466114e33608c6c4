// What the screens say and mark in the real scene: each text tells what is true at that
// moment, in the language chosen.
#include <gtest/gtest.h>

#include "app/AppInScene.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollIndicator.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Screen.h"
#include "ui/windows/WindowsManager.h"

namespace {

class ScreenPolish : public Testing::AppInScene {
 protected:
  void TearDown() override {
    Platform::Localization::Localization::Instance().SetCurrentLanguage("English");
    AppInScene::TearDown();
  }
  std::string Phrase(const char* name) { return *Platform::Localization::Localization::Instance().Translate(name); }
};

TEST_F(ScreenPolish, TheLoadingHintNoLongerSaysItIsGettingReadyOnceStartShows) {
  StartApp(true);  // the bar waits for the consent page's answer
  ASSERT_FALSE(Active("Loading/Start"));
  EXPECT_EQ(Text("Loading/Hint"), Phrase("loading_hint"));
  Tap("Consent/Accept");
  WaitFor([&] { return Active("Loading/Start"); });
  EXPECT_EQ(Text("Loading/Hint"), Phrase("loading_hint_ready"));
}

TEST_F(ScreenPolish, TheLanguageListMarksTheCurrentLanguage) {
  StartAtTheMainMenu();
  Tap("MainMenu/Header/Language");
  const char* codes[] = {"ru", "en", "tr", "pt", "es", "id"};
  auto marked = [&] {
    std::string marks;
    for (const char* code : codes) {
      if (Active(std::string("MainMenu/LanguageSelector/Choose_") + code + "/Current")) marks += code;
    }
    return marks;
  };
  EXPECT_EQ(marked(), "en");
  Tap("MainMenu/LanguageSelector/Choose_tr");
  Tap("MainMenu/Header/Language");
  EXPECT_EQ(marked(), "tr");
}

TEST_F(ScreenPolish, TheConsentSettingsButtonSaysWhatItDoes) {
  StartApp(true);
  EXPECT_EQ(Text("Consent/SettingsButton/Caption"), Phrase("consent_settings"));
  Tap("Consent/SettingsButton");
  EXPECT_EQ(Text("Consent/SettingsButton/Caption"), Phrase("consent_settings_back"));
  Tap("Consent/SettingsButton");
  EXPECT_EQ(Text("Consent/SettingsButton/Caption"), Phrase("consent_settings"));
}

TEST_F(ScreenPolish, TheInstallScreenNamesTheAddOnAndBadgesItsAdInTheLanguageShown) {
  const struct {
    const char* language;
    const char* name;
    const char* badge;
  } cases[] = {{"English", "Dragon Flight", "Ad"}, {"Russian", "Полёт дракона", "Реклама"}};
  StartApp();
  auto* windows = session->Scene().FindComponent<LoomwingMods::WindowsManager>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Platform::Localization::Localization::Instance().SetCurrentLanguage(c.language);
    windows->ShowInstallModScreen(2);
    runner->RunFor(3.0);
    EXPECT_EQ(Text("Install/Name"), c.name);
    EXPECT_EQ(Text("Install/NativeAdPanel/Badge/Text"), c.badge);
  }
}

// The native ad's call to action reads as the ad's: its look is none of the app's buttons', and
// the "Ad" badge sits right beside it. Before anything is installed nothing asks for a rating.
TEST_F(ScreenPolish, TheAdsCallToActionIsDrawnAsAnAdsNotAsTheAppsButtons) {
  StartApp();
  auto* windows = session->Scene().FindComponent<LoomwingMods::WindowsManager>();
  windows->ShowInstallModScreen(2);
  WaitFor([&] { return Active("Install/NativeAdPanel/Action"); });
  runner->RunFor(0.5);
  auto look = [](Platform::SceneObject& object) {
    auto* image = object.GetComponent<Platform::UI::Image>();
    return image ? std::make_pair(image->Sprite() ? image->Sprite()->AssetPath() : std::string(), image->Color()) :
                   std::make_pair(std::string("(no image)"), Platform::UI::Color{});
  };
  auto& action = *Find("Install/NativeAdPanel/Action");
  int appButtons = 0;
  for (auto* button : Find("Install")->GetComponentsInChildren<Platform::UI::Button>()) {
    if (!button->Object().ActiveInHierarchy() || !button->Object().GetComponent<Platform::UI::Image>()) continue;
    if (button->Object().Name() == "Back") continue;  // the bar's round icon button
    ++appButtons;
    EXPECT_NE(look(button->Object()), look(action)) << button->Object().Name() << " looks like the ad's action";
  }
  EXPECT_GE(appButtons, 2);

  auto rect = [&](const char* path) { return Find(path)->GetComponent<Platform::UI::RectTransform>()->WorldRect(); };
  const auto actionRect = rect("Install/NativeAdPanel/Action");
  const auto badge = rect("Install/NativeAdPanel/Badge");
  EXPECT_LE(badge.Right(), actionRect.x) << "left of the action";
  EXPECT_LT(actionRect.x - badge.Right(), 40.0f) << "right beside it";
  EXPECT_TRUE(badge.y < actionRect.Top() && actionRect.y < badge.Top()) << "on the same line";
  EXPECT_EQ(Text("Install/NativeAdPanel/Badge/Text"), Phrase("install_ad_badge"));
  EXPECT_EQ(Find("Install/RateUs"), nullptr);
}

// Every description, in every language, rests with whole lines in its box, and its bar shows
// whenever there is more text than the box holds.
TEST_F(ScreenPolish, DescriptionsEndOnAWholeLineAndShowThatTheyScroll) {
  StartApp();
  auto* windows = session->Scene().FindComponent<LoomwingMods::WindowsManager>();
  auto& localization = Platform::Localization::Localization::Instance();
  int scrolling = 0;
  for (const char* language : {"Russian", "English", "Turkish", "Portuguese", "Spanish", "Indonesian"}) {
    localization.SetCurrentLanguage(language);
    for (int id = 0; id < static_cast<int>(windows->appDescriptionScreens.size()); ++id) {
      const std::string screen = "AppDescription" + std::to_string(id + 1);
      SCOPED_TRACE(std::string(language) + ", " + screen);
      windows->ShowAppDescriptionScreen(id);
      runner->RunFor(1.0);
      auto* scroll = Find(screen + "/Description")->GetComponent<Platform::UI::ScrollView>();
      auto* label = Find(screen + "/Description/Text")->GetComponent<Platform::UI::RichTextLabel>();
      ASSERT_TRUE(scroll && label);
      const float viewBottom = scroll->Viewport()->WorldRect().y;
      const float textTop = label->Transform().WorldRect().Top();
      for (const auto& line : label->Layout().Lines()) {
        const float top = textTop - line.top;
        const float bottom = top - line.height;
        EXPECT_FALSE(bottom < viewBottom - 0.5f && top > viewBottom + 0.5f)
            << "a line from " << bottom << " to " << top << " is cut by the box's end at " << viewBottom;
      }
      auto* indicator = scroll->Indicator();
      EXPECT_EQ(indicator && indicator->Object().ActiveInHierarchy(), scroll->CanScroll());
      scrolling += scroll->CanScroll() ? 1 : 0;
    }
  }
  EXPECT_GT(scrolling, 0) << "some text is longer than its box";
}

// The banner (50 density-independent pixels at the bottom) never covers the catalogue's last
// entry, whether or not one shows.
TEST_F(ScreenPolish, TheCatalogueEndsAboveTheBannersPlace) {
  StartAtTheMainMenu();
  Tap("MainMenu/Mods");
  runner->RunFor(1.0);
  auto* list = Find("ModSelection/List")->GetComponent<Platform::UI::RectTransform>();
  float bannerPixels = 50.0f * Platform::UI::Screen::Dpi() / 160.0f;
  EXPECT_GE(list->ScreenRect().y, bannerPixels);
}

}  // namespace
