// What the screens say and mark in the real scene: each text tells what is true at that
// moment, in the language chosen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppInScene.h"
#include "platform/host/HostDrawing.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollIndicator.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMeasurer.h"
#include "ui/windows/WindowsManager.h"

namespace {

class ScreenPolish : public Testing::AppInScene {
 protected:
  void TearDown() override {
    Platform::Localization::Localization::Instance().SetCurrentLanguage("English");
    AppInScene::TearDown();
    Platform::UI::TextMeasurer::ResetToDefault();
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

// Every bar has one way back, which looks the same everywhere, a title centred on the screen, and
// buttons a finger can hit: at least 48 density-independent pixels each way (the bar's back
// button, the language button and each language of its list).
TEST_F(ScreenPolish, EveryBarHasTheSameWayBackACentredTitleAndFingerSizedButtons) {
  StartApp();
  const float minimum = 48.0f * Platform::UI::Screen::Dpi() / 160.0f;
  auto pixels = [](Platform::SceneObject& object) {
    return object.GetComponent<Platform::UI::RectTransform>()->ScreenRect();
  };
  auto fingerSized = [&](Platform::SceneObject& object) {
    const auto rect = pixels(object);
    EXPECT_GE(rect.w, minimum) << object.Name();
    EXPECT_GE(rect.h, minimum) << object.Name();
  };
  int bars = 0;
  for (auto* screen : session->Scene().FindObject("SafeArea")->Children()) {
    auto* bar = screen->FindChild("Header");
    if (!bar) continue;
    SCOPED_TRACE(screen->Name());
    ++bars;
    auto* title = bar->FindChild("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(pixels(*title).Center().x, static_cast<float>(Platform::UI::Screen::Width()) / 2, 1.0f);
    auto* back = bar->FindChild("Close") ? bar->FindChild("Close") : bar->FindChild("Back");
    if (screen->Name() == "MainMenu") {
      EXPECT_EQ(back, nullptr) << "the home screen has no way back";
    } else {
      ASSERT_NE(back, nullptr);
      fingerSized(*back);
      auto* icon = back->FindInTree("Icon")->GetComponent<Platform::UI::Image>();
      ASSERT_TRUE(icon && icon->Sprite());
      EXPECT_EQ(icon->Sprite()->AssetPath(), "images/icons/back.png");
    }
    if (auto* language = bar->FindChild("Language")) {
      fingerSized(*language);
      for (auto* choice : screen->FindChild("LanguageSelector")->Children()) {
        if (choice->GetComponent<Platform::UI::Button>()) fingerSized(*choice);
      }
    }
  }
  EXPECT_GE(bars, 8);
}

// "Turn on in a world" is never set smaller than "Remove" beside it, in any language.
TEST_F(ScreenPolish, TheDescriptionsTwoButtonsBesideEachOtherShareOneCaptionSize) {
  StartApp();
  auto* windows = session->Scene().FindComponent<LoomwingMods::WindowsManager>();
  windows->ShowAppDescriptionScreen(0);
  auto& localization = Platform::Localization::Localization::Instance();
  auto size = [&](const char* button) {
    return Find(std::string("AppDescription1/") + button + "/Caption")
        ->GetComponent<Platform::UI::RichTextLabel>()
        ->FontSize();
  };
  for (const char* language : {"Russian", "English", "Turkish", "Portuguese", "Spanish", "Indonesian"}) {
    SCOPED_TRACE(language);
    localization.SetCurrentLanguage(language);
    runner->RunFor(0.5);
    EXPECT_EQ(size("WorldButton"), size("RemoveButton"));
    EXPECT_GE(size("WorldButton"), 40.0f) << "and not made small for it";
  }
}

// Start comes up clear of the full loading bar above it.
TEST_F(ScreenPolish, TheStartButtonKeepsClearOfTheLoadingBar) {
  StartApp();
  WaitFor([&] { return Active("Loading/Start"); });
  auto rect = [&](const char* path) { return Find(path)->GetComponent<Platform::UI::RectTransform>()->WorldRect(); };
  EXPECT_GE(rect("Loading/Bar").y - rect("Loading/Start").Top(), 24.0f);
}

// The help, in every language, breaks lines between words only: a path too long for a line
// breaks at a '/', never inside a folder's name ("com.mojan" / "g").
TEST_F(ScreenPolish, TheHelpNeverBreaksAWordInTwo) {
  // Measured with the fonts the window draws with, so the path is as long as a user sees it.
  const auto drawing = Platform::Host::HostDrawing::Prepare({});
  StartAtTheMainMenu();
  Tap("MainMenu/Instructions");
  runner->RunFor(1.0);
  auto& localization = Platform::Localization::Localization::Instance();
  auto* label = Find("Help/Text/Content/Text")->GetComponent<Platform::UI::RichTextLabel>();
  ASSERT_NE(label, nullptr);
  for (const char* language : {"Russian", "English", "Turkish", "Portuguese", "Spanish", "Indonesian"}) {
    SCOPED_TRACE(language);
    localization.SetCurrentLanguage(language);
    runner->RunFor(0.5);
    std::vector<std::string> lines(label->Layout().Lines().size());
    for (const auto& piece : label->Layout().Pieces()) {
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (label->Layout().Lines()[i].top == piece.top) lines[i] += piece.text;
      }
    }
    // Each line's end, found in the text: a space or a line break follows it, or it ends at a
    // path's joint.
    const std::string text = label->PlainText();
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      auto isGap = [&](std::size_t where) { return text[where] == ' ' || text[where] == '\n'; };
      while (at < text.size() && isGap(at) && text.compare(at, lines[i].size(), lines[i]) != 0) ++at;
      ASSERT_EQ(text.compare(at, lines[i].size(), lines[i]), 0) << "line " << i << ": " << lines[i];
      at += lines[i].size();
      if (i + 1 == lines.size() || at >= text.size() || lines[i].empty()) continue;
      const char last = lines[i].back();
      const char next = text[at];
      EXPECT_TRUE(next == ' ' || next == '\n' || next == '.' || last == '/' || last == '_' || last == '-')
          << "\"" << lines[i] << "\" / \"" << lines[i + 1] << "\"";
    }
  }
}

// Long texts sit on a calm, plain panel, not straight on the busy brick wall.
TEST_F(ScreenPolish, LongTextsSitOnACalmPanel) {
  StartApp();
  const char* texts[] = {"AppDescription1/Description/Content/Text", "Help/Text/Content/Text",
                         "Privacy/Text/Content/Text",                "InstallResult/Text",
                         "InstallResult/Headline",                   "Install/Versions",
                         "AddonFile/Pieces",                         "AddonFile/Plan"};
  for (const char* path : texts) {
    SCOPED_TRACE(path);
    auto* label = Find(path);
    ASSERT_NE(label, nullptr);
    // As far as it shows: a scrolled text is cut by its view.
    auto text = label->GetComponent<Platform::UI::RectTransform>()->WorldRect();
    for (auto* at = label->Parent(); at; at = at->Parent()) {
      if (at->GetComponent<Platform::UI::RectMask>()) text = text.Intersect(Platform::UI::RectTransform::Of(*at).WorldRect());
    }
    const std::string screenName(path, std::string(path).find('/'));
    bool backed = false;
    for (auto* image : Find(screenName)->GetComponentsInChildren<Platform::UI::Image>()) {
      if (image->Sprite() || image->Color().a < 0.85f || &image->Object() == label) continue;
      const auto panel = image->Transform().WorldRect();
      backed = backed || (panel.x <= text.x && panel.y <= text.y && panel.Right() >= text.Right() &&
                          panel.Top() >= text.Top() && panel.h < 1700.0f);  // not a backdrop
    }
    EXPECT_TRUE(backed);
  }
}

// No banner shows over the catalogue, by whichever way it is reached, so its list runs down to
// the bottom of the screen rather than leaving a blank band where a banner never comes.
TEST_F(ScreenPolish, TheCatalogueShowsNoBannerAndItsListReachesTheBottom) {
  StartAtTheMainMenu();
  const struct {
    const char* way;
    std::function<void()> go;
  } ways[] = {
      {"from the main menu", [&] { Tap("MainMenu/Mods"); }},
      {"back from a description with the back key",
       [&] {
         Tap("ModSelection/Item3");
         runner->RunFor(1.0);
         Platform::UI::TestInput::PressBack();
       }},
      {"back from a description with its back button",
       [&] {
         Tap("ModSelection/Item2");
         runner->RunFor(1.0);
         Tap("AppDescription2/Header/Close");
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    way.go();
    runner->RunFor(2.0);
    ASSERT_TRUE(Active("ModSelection"));
    EXPECT_FALSE(presenter->State().IsAnyBannerShowing());
    auto* list = Find("ModSelection/List")->GetComponent<Platform::UI::RectTransform>();
    EXPECT_LE(list->WorldRect().y, 30.0f) << "the list ends a margin above the bottom";
  }
}

}  // namespace
