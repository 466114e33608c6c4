#include "platform/localization/Localization.h"

#include "platform/localization/AppLanguages.h"
#include "platform/localization/PluralRules.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/MainThread.h"

namespace Platform::Localization {
namespace {

std::unique_ptr<Localization>& Shared() {
  static std::unique_ptr<Localization> instance;
  return instance;
}

// The language a system locale's two-letter code names ("in" is Java's old code for Indonesian).
const AppLanguage* LanguageOfCode(const std::string& code) {
  return FindAppLanguage(code == "in" ? "id" : code);
}

std::optional<std::map<std::string, std::string>> ReadPhrases(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Localization::ParsePhrases(text.str(), error);
}

}  // namespace

Localization& Localization::Instance() {
  auto& instance = Shared();
  if (!instance) instance = std::make_unique<Localization>();
  return *instance;
}

std::optional<std::map<std::string, std::string>> Localization::ParsePhrases(std::string_view text,
                                                                          std::string& error) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "is not a JSON object of phrases";
    return std::nullopt;
  }
  std::map<std::string, std::string> phrases;
  for (auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      error = "has a phrase that is not text: " + key;
      return std::nullopt;
    }
    phrases[key] = value.get<std::string>();
  }
  return phrases;
}

void Localization::ResetForTests() { Shared() = std::make_unique<Localization>(); }

void Localization::LoadFolder(const std::filesystem::path& folder, const std::vector<std::string>& languages) {
  for (const auto& language : languages) {
    std::filesystem::path file = folder / (language + ".json");
    std::string error;
    auto phrases = ReadPhrases(file, error);
    if (!phrases) {
      Log::Warning("Localization: " + file.string() + " " + error + "; " + language + " has no phrases");
      phrases.emplace();
    }
    SetPhrases(language, std::move(*phrases));
  }
}

void Localization::SetPhrases(const std::string& language, std::map<std::string, std::string> phrases) {
  if (!phrases_.count(language)) order_.push_back(language);
  phrases_[language] = std::move(phrases);
}

void Localization::RestoreLanguage() {
  auto& prefs = PreferenceStore::Instance();
  std::string stored = prefs.GetString(kLanguageKey);
  if (!stored.empty() && HasLanguage(stored)) {
    current_ = stored;
    return;
  }
  current_ = SystemLanguage(order_).value_or(kDefaultLanguage);
}

void Localization::SetCurrentLanguage(const std::string& language) {
  MainThread::Check("Localization::SetCurrentLanguage");
  current_ = language;
  auto& prefs = PreferenceStore::Instance();
  prefs.SetString(kLanguageKey, language);
  prefs.Save();
  languageChanged_.Invoke();
}

std::optional<std::string> Localization::Translate(const std::string& phrase) const {
  return Translate(phrase, current_);
}

std::optional<std::string> Localization::Translate(const std::string& phrase, const std::string& language) const {
  auto lang = phrases_.find(language);
  if (lang == phrases_.end()) return std::nullopt;
  auto it = lang->second.find(phrase);
  if (it == lang->second.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> Localization::TranslateCount(const std::string& phrase, std::uint64_t count) const {
  return TranslateCount(phrase, count, current_);
}

std::optional<std::string> Localization::TranslateCount(const std::string& phrase, std::uint64_t count,
                                                        const std::string& language) const {
  const AppLanguage* known = FindAppLanguage(language);
  const std::string category(PluralCategory(known ? known->code : std::string_view(), count));
  for (const std::string& name : {phrase + "_" + category, phrase + "_other", phrase}) {
    if (auto text = Translate(name, language)) return text;
  }
  return std::nullopt;
}

bool Localization::HasPhrase(const std::string& phrase, const std::string& language) const {
  if (Translate(phrase, language)) return true;
  const auto& phrases = Phrases(language);
  const std::string prefix = phrase + "_";
  for (const char* category : {"one", "few", "many", "other"}) {
    if (phrases.count(prefix + category)) return true;
  }
  return false;
}

const std::map<std::string, std::string>& Localization::Phrases(const std::string& language) const {
  static const std::map<std::string, std::string> none;
  auto it = phrases_.find(language);
  return it == phrases_.end() ? none : it->second;
}

std::optional<std::string> Localization::SystemLanguage(const std::vector<std::string>& languages) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string locale(value);
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return std::nullopt;
    std::string code = locale.substr(0, 2);
    for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const AppLanguage* known = code.size() == 2 ? LanguageOfCode(code) : nullptr;
    if (!known) return std::nullopt;
    for (const auto& language : languages) {
      if (language == known->name) return language;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace Platform::Localization
