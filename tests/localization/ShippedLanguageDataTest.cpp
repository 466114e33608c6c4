// The shipped language files: every phrase in all six languages (a phrase that shows a count as
// exactly the plural forms its language uses), and no translation with malformed placeholders or
// markup. Phrases added later are kept complete by this test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/localization/AppLanguages.h"
#include "platform/localization/PluralRules.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"

namespace {

using Platform::Localization::kAppLanguages;
using Platform::Localization::Localization;

const std::vector<std::string> kLanguages = Platform::Localization::AppLanguageNames();

// Empty when `text` is well-formed: only known tags, properly nested, and braces only as
// {N} or {name} placeholders.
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
      static const std::regex placeholder(R"(\{([0-9]+|[a-z][a-z_]*)\})");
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

// The phrase a plural variant belongs to ("remove_worlds" of "remove_worlds_few"), or empty.
std::string PluralBase(const std::string& key, const std::map<std::string, std::string>& phrases) {
  for (const char* category : {"_one", "_few", "_many", "_other"}) {
    if (!key.ends_with(category)) continue;
    std::string base = key.substr(0, key.size() - std::strlen(category));
    if (!phrases.count(base)) return base;
  }
  return {};
}

std::set<std::string> Split(std::string_view words) {
  std::set<std::string> out;
  std::size_t start = 0;
  while (start < words.size()) {
    std::size_t end = words.find(' ', start);
    if (end == std::string_view::npos) end = words.size();
    out.emplace(words.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

TEST(ShippedLanguageData, EveryPhraseExistsInEveryLanguageAndIsWellFormed) {
  Localization::ResetForTests();
  Platform::LogCapture log;
  Localization::Instance().LoadFolder(LW_LOCALIZATION_DIR, kLanguages);
  EXPECT_EQ(log.Count(Platform::Log::Level::Warning), 0) << "a language file is missing or unreadable";

  // Phrase names, a plural group by its base; and each language's forms of each group.
  std::set<std::string> all;
  std::map<std::string, std::map<std::string, std::set<std::string>>> forms;
  for (auto& language : kLanguages) {
    auto& phrases = Localization::Instance().Phrases(language);
    for (auto& [phrase, text] : phrases) {
      std::string base = PluralBase(phrase, phrases);
      all.insert(base.empty() ? phrase : base);
      if (!base.empty()) forms[language][base].insert(phrase.substr(base.size() + 1));
      EXPECT_FALSE(text.empty()) << language << " " << phrase;
      EXPECT_EQ(MarkupProblem(text), "") << language << " " << phrase;
    }
  }
  ASSERT_FALSE(all.empty());
  for (auto& language : kAppLanguages) {
    const std::string name(language.name);
    for (auto& phrase : all) {
      if (!Localization::Instance().HasPhrase(phrase, name)) ADD_FAILURE() << name << " lacks " << phrase;
    }
    for (auto& [base, categories] : forms[name]) {
      EXPECT_EQ(categories, Split(language.plurals)) << name << " " << base << ": the plural forms it uses";
    }
  }
}

// The table's categories are exactly those the rules give: a phrase with all its forms always
// has the one a count needs.
TEST(ShippedLanguageData, ThePluralRulesAndTheTableAgree) {
  const struct {
    const char* code;
    std::vector<std::pair<std::uint64_t, const char*>> counts;
  } cases[] = {
      {"ru", {{1, "one"}, {21, "one"}, {101, "one"}, {2, "few"}, {24, "few"}, {5, "many"}, {11, "many"},
              {12, "many"}, {14, "many"}, {111, "many"}, {0, "many"}, {22, "few"}, {112, "many"}}},
      {"en", {{1, "one"}, {0, "other"}, {2, "other"}, {21, "other"}}},
      {"tr", {{1, "one"}, {0, "other"}, {2, "other"}}},
      {"pt", {{0, "one"}, {1, "one"}, {2, "other"}, {1000000, "many"}, {2000000, "many"}, {1000001, "other"}}},
      {"es", {{1, "one"}, {0, "other"}, {2, "other"}, {1000000, "many"}, {3000000, "many"}}},
      {"id", {{1, "other"}, {0, "other"}, {2, "other"}}},
  };
  for (const auto& c : cases) {
    for (const auto& [count, category] : c.counts) {
      EXPECT_EQ(Platform::Localization::PluralCategory(c.code, count), category) << c.code << " " << count;
    }
  }
  for (auto& language : kAppLanguages) {
    std::set<std::string> seen;
    for (std::uint64_t count = 0; count < 2000; ++count) {
      seen.emplace(Platform::Localization::PluralCategory(language.code, count));
    }
    seen.emplace(Platform::Localization::PluralCategory(language.code, 1000000));
    EXPECT_EQ(seen, Split(language.plurals)) << language.name;
  }
}

TEST(ShippedLanguageData, TheMarkupCheckCatchesBrokenTexts) {
  for (const char* bad : {"<b>open", "</b>", "<i>x</i>", "<b><link=\"a\">x</b></link>", "{", "a}", "{X}", "{a b}"}) {
    EXPECT_NE(MarkupProblem(bad), "") << bad;
  }
  for (const char* good : {"plain", "<b>x</b> {0}", "{path}", "<color=#FFAA00>x</color>", "<link=\"email\">m</link>", "<size=40>x</size>"}) {
    EXPECT_EQ(MarkupProblem(good), "") << good;
  }
}

}  // namespace
