#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "core/SafeZoneFitter.h"
#include "core/Utils.h"
#include "install/InstallerUnreachable.h"
#include "localization/LocalizationImmortal.h"
#include "localization/LocalizedRichText.h"
#include "localization/PhraseText.h"
#include "localization/PossibleLanguages.h"
#include "localization/RefusalText.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/RichTextLabel.h"
#include "support/ExpectLog.h"
#include "support/ScopedEnv.h"
#include "support/ScreenFixture.h"
#include "support/TempFolder.h"

using namespace LoomwingMods::Install;

class UtilsForTests {
 public:
  static float Diagonal() { return Utils::DeviceDiagonalSizeInInches(); }
};

namespace {

using Platform::Localization::Localization;
using Platform::Localization::SystemLanguage;
using Platform::UI::Screen;

TEST(DeviceType, FollowsTheRatioAndTheDiagonal) {
  struct Case {
    int width, height;
    float dpi;
    float diagonal;
    Utils::DeviceType expected;
  };
  for (Case c : {Case{1080, 1920, 480, 4.589f, Utils::DeviceType::Phone},
                 Case{1536, 2048, 264, 9.697f, Utils::DeviceType::Tablet},
                 Case{800, 1280, 160, 9.434f, Utils::DeviceType::Tablet},
                 Case{1080, 2160, 160, 15.09f, Utils::DeviceType::Phone},
                 Case{1440, 2960, 300, 10.97f, Utils::DeviceType::Phone},
                 Case{1920, 1080, 480, 4.589f, Utils::DeviceType::Phone},  // landscape: the same
                 Case{2048, 1536, 264, 9.697f, Utils::DeviceType::Tablet}}) {
    Screen::Set(c.width, c.height, c.dpi);
    EXPECT_NEAR(UtilsForTests::Diagonal(), c.diagonal, 0.01f) << c.width << "x" << c.height;
    EXPECT_EQ(Utils::GetDeviceType(), c.expected) << c.width << "x" << c.height;
  }
  Screen::Set(1000, 1500, 0);  // no density: an endless diagonal
  EXPECT_TRUE(std::isinf(UtilsForTests::Diagonal()));
  EXPECT_EQ(Utils::GetDeviceType(), Utils::DeviceType::Tablet);
  Screen::Set(390, 650, 100);  // a diagonal of 7.58 inches but exactly 6.5 is not above
  Screen::Set(390, 520, 100);  // 6.5 inches exactly
  EXPECT_FLOAT_EQ(UtilsForTests::Diagonal(), 6.5f);
  EXPECT_EQ(Utils::GetDeviceType(), Utils::DeviceType::Phone);
  Screen::Reset();
}

TEST(LanguageNames, OnlyExactMemberNamesConvert) {
  EXPECT_EQ(Utils::LanguageStringToSystemLanguage("Russian"), SystemLanguage::Russian);
  EXPECT_EQ(Utils::LanguageStringToSystemLanguage("Indonesian"), SystemLanguage::Indonesian);
  EXPECT_EQ(Utils::LanguageStringToSystemLanguage("russian"), SystemLanguage::Unknown);
  EXPECT_EQ(Utils::LanguageStringToSystemLanguage(""), SystemLanguage::Unknown);
  EXPECT_EQ(Utils::LanguageStringToSystemLanguage("Russian "), SystemLanguage::Unknown);
}

class Glue : public ::testing::Test, public Testing::ScreenFixture {
 protected:
  void SetUp() override {
    Localization::ResetForTests();
    Localization::Instance().SetPhrases("English", {{"greet", "Hi {0}, {{not}} {1}"}, {"plain", "{0} stays"}});
  }
  LocalizedRichText& Label(const char* phrase, const char* designed) {
    auto& object = UIObject("label").Object();
    object.AddComponent<Platform::UI::RichTextLabel>().SetText(designed);
    auto& localized = object.AddComponent<LocalizedRichText>();
    localized.phraseName = phrase;
    return localized;
  }
  static std::string TextOf(LocalizedRichText& l) { return l.GetComponent<Platform::UI::RichTextLabel>()->Text(); }
};

TEST_F(Glue, FallbackBracesArgsAndFormatErrors) {
  Testing::ExpectLog expected{Platform::Log::Level::Warning, "LocalizedRichText greet: cannot format "};
  auto& missing = Label("missing", "Designed text");
  auto& plain = Label("plain", "");
  auto& greet = Label("greet", "");
  scene->Start();
  EXPECT_EQ(TextOf(missing), "Designed text");
  EXPECT_EQ(missing.FallbackText, "Designed text");
  EXPECT_EQ(TextOf(plain), "{0} stays");  // no args: braces unchanged

  greet.SetArg("Ana", 0);  // {1} has no argument: the formatting fails, the label stays
  EXPECT_EQ(TextOf(greet), "Hi {0}, {{not}} {1}");
  greet.SetArg("!", 1);
  EXPECT_EQ(TextOf(greet), "Hi Ana, {not} !");
}

// Texts built in code: named placeholders, the plural form a count takes in the current
// language (falling back to the "other" form, then the phrase itself), and a refusal's words.
TEST_F(Glue, PhraseTextsFillNamesAndTakeTheFormOfTheirCount) {
  Localization::Instance().SetPhrases("Russian", {{"worlds_one", "{0} мир"},
                                                  {"worlds_few", "{0} мира"},
                                                  {"worlds_many", "{0} миров"},
                                                  {"refusal_no_world", "Нет мира «{name}»."},
                                                  {"refusal_unknown", "Что-то пошло не так."},
                                                  {"refusal_several_worlds_one", "{count} мир"},
                                                  {"refusal_several_worlds_few", "{count} мира"},
                                                  {"refusal_several_worlds_many", "{count} миров"}});
  Localization::Instance().SetPhrases("English", {{"worlds_one", "one world"}, {"worlds_other", "{0} worlds"},
                                                  {"alone", "{0} thing(s)"}});
  const struct {
    const char* language;
    std::uint64_t count;
    const char* phrase;
    const char* expected;
  } counts[] = {{"Russian", 1, "worlds", "1 мир"},     {"Russian", 21, "worlds", "21 мир"},
                {"Russian", 3, "worlds", "3 мира"},    {"Russian", 11, "worlds", "11 миров"},
                {"Russian", 25, "worlds", "25 миров"}, {"English", 1, "worlds", "one world"},
                {"English", 7, "worlds", "7 worlds"},  {"English", 7, "alone", "7 thing(s)"}};
  for (const auto& c : counts) {
    Localization::Instance().SetCurrentLanguage(c.language);
    EXPECT_EQ(PhraseCountText(c.phrase, c.count, {std::to_string(c.count)}), c.expected) << c.language << " " << c.count;
  }

  Localization::Instance().SetCurrentLanguage("Russian");
  using LoomwingMods::Install::Refusal;
  EXPECT_EQ(RefusalText(Refusal::Of("no_world", "no world is named <b>x</b>", {{"name", "<b>x</b>"}})),
            "Нет мира «\xE2\x80\xB9" "b>x\xE2\x80\xB9/b>».");
  EXPECT_EQ(RefusalText(Refusal::Of("several_worlds", "...", {{"count", "22"}})), "22 мира");
  Testing::ExpectLog missing{Platform::Log::Level::Error, "no phrase for the refusal no_such_code in Russian: why"};
  EXPECT_EQ(RefusalText(Refusal::Of("no_such_code", "why")), "Что-то пошло не так.");
  EXPECT_TRUE(missing.Seen());
}

// The plugin's report on onError, and any other text, as the screens read it.
TEST(RefusalReport, TheReportFormIsReadBackAndAnyOtherTextNamesNoReason) {
  using LoomwingMods::Install::Refusal;
  const Refusal sent = Refusal::Of("game_missing", "the game was not found: /g \"x\" does not exist", {{"path", "/g \"x\""}});
  const Refusal read = Refusal::FromReport(sent.ToReport());
  EXPECT_EQ(read.code, "game_missing");
  EXPECT_EQ(read.params, sent.params);
  EXPECT_EQ(read.message, sent.message);
  for (const char* text : {"java.lang.OutOfMemoryError", "", "{\"message\": \"no code\"}", "[1]"}) {
    const Refusal plain = Refusal::FromReport(text);
    EXPECT_EQ(plain.code, Refusal::kUnknown) << text;
    EXPECT_EQ(plain.message, text);
  }
}

// A device without Java cannot run the installer: the refusal says so and names the package to
// install, rather than a restart that would not help. Looked for as the program does (this test
// program never starts a VM); with the build machine's runtime there, the code given stays.
TEST(InstallerUnreachable, WithoutAJavaRuntimeTheRefusalNamesThePackageToInstall) {
  using LoomwingMods::Install::InstallerUnreachable;
  EXPECT_EQ(InstallerUnreachable("installer_failed", "the add-on installer failed").code, "installer_failed");
  Testing::TempFolder noRuntimes;
  Testing::ScopedEnv libjvm("LOOMWING_LIBJVM", nullptr);
  Testing::ScopedEnv javaHome("JAVA_HOME", nullptr);
  Testing::ScopedEnv path("PATH", "/nonexistent");
  Testing::ScopedEnv distribution("LOOMWING_JVM_DIR", noRuntimes.Path().string().c_str());
  for (const char* code : {"installer_failed", "installer_unavailable"}) {
    const auto refusal = InstallerUnreachable(code, "could not start the Java VM");
    EXPECT_EQ(refusal.code, "no_java_runtime") << code;
    EXPECT_EQ(refusal.params, (std::map<std::string, std::string>{{"package", "openjdk-17-jre-headless"}})) << code;
    EXPECT_EQ(refusal.message, "could not start the Java VM");
  }
}

TEST_F(Glue, SetArgGrowsTheListAndRefreshesOnlyOnAChange) {
  auto& greet = Label("plain", "");
  scene->Start();
  greet.SetArg("x", 3);
  ASSERT_TRUE(greet.Args.has_value());
  ASSERT_EQ(greet.Args->size(), 4u);
  EXPECT_FALSE((*greet.Args)[0].has_value());
  EXPECT_EQ((*greet.Args)[3], "x");
  EXPECT_EQ(TextOf(greet), " stays");  // an absent element gives nothing

  greet.GetComponent<Platform::UI::RichTextLabel>()->SetText("changed elsewhere");
  greet.SetArg("x", 3);  // equal: no refresh
  EXPECT_EQ(TextOf(greet), "changed elsewhere");
  greet.SetArg("", 0);  // empty differs from absent
  EXPECT_EQ(TextOf(greet), " stays");
  greet.SetArg("ignored", -1);
  EXPECT_EQ(greet.Args->size(), 4u);
}

TEST_F(Glue, ASecondImmortalIsDestroyedAndTheFirstStays) {
  auto& first = UIObject("Localization").Object().AddComponent<LocalizationImmortal>();
  UIObject("Localization copy").Object().AddComponent<LocalizationImmortal>();
  scene->Start();
  runner.Step();
  EXPECT_EQ(LocalizationImmortal::Kept(), &first);
  EXPECT_EQ(scene->FindObject("Localization copy"), nullptr);
  auto& possible = UIObject("languages").Object().AddComponent<LoomwingMods::Localization::PossibleLanguages>();
  EXPECT_EQ(possible.Languages(),
            (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::Indonesian}));
  possible.Languages().push_back(SystemLanguage::Turkish);
  EXPECT_EQ(possible.Languages().size(), 4u);
}

TEST_F(Glue, SafeZoneFitterAnchorsToTheSafeArea) {
  Screen::Set(1000, 2000, 400);
  Screen::SetSafeArea({0, 100, 1000, 1800});
  auto& fitted = UIObject("safe");
  fitted.Object().AddComponent<SafeZoneFitter>();
  scene->Start();
  EXPECT_FLOAT_EQ(fitted.AnchorMin().y, 0.05f);
  EXPECT_FLOAT_EQ(fitted.AnchorMax().y, 0.95f);
  EXPECT_FLOAT_EQ(fitted.AnchorMax().x, 1.0f);

  Screen::Set(1000, 2000, 400);  // the whole screen
  auto& whole = UIObject("whole");
  whole.Object().AddComponent<SafeZoneFitter>();
  EXPECT_FLOAT_EQ(whole.AnchorMin().x, 0.0f);
  EXPECT_FLOAT_EQ(whole.AnchorMin().y, 0.0f);
  EXPECT_FLOAT_EQ(whole.AnchorMax().x, 1.0f);
  EXPECT_FLOAT_EQ(whole.AnchorMax().y, 1.0f);
}

}  // namespace
