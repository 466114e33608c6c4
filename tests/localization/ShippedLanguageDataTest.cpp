// The shipped language files: every phrase in all six languages, and no translation with
// malformed placeholders or markup. Phrases added later are kept complete by this test.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/localization/AppLanguages.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"

namespace {

using Platform::Localization::Localization;

const std::vector<std::string> kLanguages = Platform::Localization::AppLanguageNames();

// Empty when `text` is well-formed: only known tags, properly nested, and braces only as
// {N} placeholders.
std::string MarkupProblem(const std::string& text) {
  static const std::regex tag(R"(<(/?)(b|color|size|link)(=("[a-z_]+"|#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?|[0-9]+))?>)");
  std::vector<std::string> open;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '<') {
      std::smatch match;
      std::string rest = text.substr(i);
      if (!std::regex_search(rest, match, tag, std::regex_constants::match_continuous)) return "unknown tag at " + std::to_string(i);
      bool closing = !match[1].str().empty();
      std::string name = match[2].str();
      if (closing) {
        if (open.empty() || open.back() != name) return "</" + name + "> closes nothing open";
        open.pop_back();
      } else {
        open.push_back(name);
      }
      i += static_cast<std::size_t>(match.length(0));
      continue;
    }
    if (c == '{' || c == '}') {
      static const std::regex placeholder(R"(\{[0-9]+\})");
      std::smatch match;
      std::string rest = text.substr(i);
      if (c == '}' || !std::regex_search(rest, match, placeholder, std::regex_constants::match_continuous)) {
        return "a brace that is no placeholder at " + std::to_string(i);
      }
      i += static_cast<std::size_t>(match.length(0));
      continue;
    }
    ++i;
  }
  return open.empty() ? "" : "<" + open.back() + "> is never closed";
}

TEST(ShippedLanguageData, EveryPhraseExistsInEveryLanguageAndIsWellFormed) {
  Localization::ResetForTests();
  Platform::LogCapture log;
  Localization::Instance().LoadFolder(LW_LOCALIZATION_DIR, kLanguages);
  EXPECT_EQ(log.Count(Platform::Log::Level::Warning), 0) << "a language file is missing or unreadable";

  std::set<std::string> all;
  for (auto& language : kLanguages) {
    for (auto& [phrase, text] : Localization::Instance().Phrases(language)) all.insert(phrase);
  }
  ASSERT_FALSE(all.empty());
  for (auto& language : kLanguages) {
    auto& phrases = Localization::Instance().Phrases(language);
    for (auto& phrase : all) {
      auto it = phrases.find(phrase);
      if (it == phrases.end()) {
        ADD_FAILURE() << language << " lacks " << phrase;
        continue;
      }
      EXPECT_FALSE(it->second.empty()) << language << " " << phrase;
      EXPECT_EQ(MarkupProblem(it->second), "") << language << " " << phrase;
    }
  }
}

TEST(ShippedLanguageData, TheMarkupCheckCatchesBrokenTexts) {
  for (const char* bad : {"<b>open", "</b>", "<i>x</i>", "<b><link=\"a\">x</b></link>", "{", "a}", "{x}"}) {
    EXPECT_NE(MarkupProblem(bad), "") << bad;
  }
  for (const char* good : {"plain", "<b>x</b> {0}", "<color=#FFAA00>x</color>", "<link=\"email\">m</link>", "<size=40>x</size>"}) {
    EXPECT_EQ(MarkupProblem(good), "") << good;
  }
}

}  // namespace
