#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/localization/Localization.h"
#include "platform/localization/LocalizedComponent.h"
#include "platform/log/LogCapture.h"
#include "support/AppFixture.h"
#include "support/ExpectLog.h"

namespace {

using Platform::Localization::Localization;


class LocalizationPackage : public ::testing::Test, public Testing::AppFixture {
 protected:
  void SetUp() override {
    Localization::ResetForTests();
    data.Write("English.json", R"({"hello": "Hello", "only_en": "x"})");
    data.Write("Spanish.json", R"({"hello": "Hola"})");
    data.Write("Turkish.json", R"({"hello": 5})");
  }
  Localization& L() { return Localization::Instance(); }
  void Load() { L().LoadFolder(data.Path(), {"English", "Spanish", "Turkish", "Russian"}); }
  // The folder holds a Turkish file with a phrase that is not text, and no Russian file.
  Testing::ExpectLog badTurkish{Platform::Log::Level::Warning, "Turkish.json has a phrase that is not text"};
  Testing::ExpectLog noRussian{Platform::Log::Level::Warning, "Russian.json cannot be opened"};
};

TEST_F(LocalizationPackage, TranslatesInTheCurrentLanguageAndSaysNoneForAMissingPhrase) {
  Load();
  L().SetCurrentLanguage("Spanish");
  EXPECT_EQ(L().Translate("hello"), "Hola");
  EXPECT_EQ(L().Translate("only_en"), std::nullopt);
  EXPECT_EQ(L().Translate("only_en", "English"), "x");
}

TEST_F(LocalizationPackage, ABadOrMissingFileWarnsAndLeavesThatLanguageEmpty) {
  Platform::LogCapture log;
  Load();
  EXPECT_EQ(log.Count(Platform::Log::Level::Warning), 2);
  EXPECT_TRUE(log.Contains("Turkish.json has a phrase that is not text: hello"));
  EXPECT_TRUE(log.Contains("Russian.json cannot be opened"));
  EXPECT_TRUE(L().HasLanguage("Russian"));
  EXPECT_TRUE(L().Phrases("Russian").empty());
}

TEST_F(LocalizationPackage, FirstLanguageFollowsTheSystemThenTheUsersChoiceIsKept) {
  struct Case {
    const char* lang;
    const char* expected;
  };
  for (Case c : {Case{"es_ES.UTF-8", "Spanish"}, Case{"de_DE.UTF-8", "English"}, Case{"C", "English"},
                 Case{"ru_RU.UTF-8", "English"} /* Russian has no file here but exists as a language */}) {
    Testing::ScopedEnv all("LC_ALL", nullptr);
    Testing::ScopedEnv messages("LC_MESSAGES", nullptr);
    Testing::ScopedEnv lang("LANG", c.lang);
    Localization::ResetForTests();
    L().LoadFolder(data.Path(), {"English", "Spanish"});
    L().RestoreLanguage();
    EXPECT_EQ(L().CurrentLanguage(), c.expected) << c.lang;
  }

  Testing::ScopedEnv lang("LANG", "es_ES.UTF-8");
  L().SetCurrentLanguage("English");
  Restart();
  Localization::ResetForTests();
  Load();
  L().RestoreLanguage();
  EXPECT_EQ(L().CurrentLanguage(), "English");
}

struct Label : Platform::Localization::LocalizedComponent {
  std::vector<std::optional<std::string>> shown;
  void OnTranslation(const std::optional<std::string>& translation) override { shown.push_back(translation); }
};

TEST_F(LocalizationPackage, LocalizedComponentsFollowChangesOnlyWhileEnabled) {
  Load();
  auto& label = Create("label").AddComponent<Label>();
  label.phraseName = "hello";
  scene->Start();
  int changes = 0;
  L().LanguageChanged().AddListener([&] { ++changes; }).Release();
  L().SetCurrentLanguage("Spanish");
  ASSERT_EQ(label.shown.size(), 2u);
  EXPECT_EQ(label.shown.back(), "Hola");

  label.Object().SetActive(false);
  L().SetCurrentLanguage("English");
  EXPECT_EQ(label.shown.size(), 2u);
  label.Object().SetActive(true);
  EXPECT_EQ(label.shown.back(), "Hello");
  EXPECT_EQ(changes, 2);
}

}  // namespace
