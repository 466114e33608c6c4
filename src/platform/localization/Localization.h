#pragma once
// The localization package: phrases of every language, the current language by name
// (English names: "Russian", "English", …), lookup in the current language, and a change
// notification. Main thread only.
//
// The first language on a fresh install follows the system's language when it is one of
// the known languages, else English; a language the user picks (SetCurrentLanguage) is kept
// in the preference store under "language" and restored on the next start.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Event.h"

namespace Platform::Localization {

class Localization {
 public:
  static constexpr const char* kLanguageKey = "language";
  static constexpr const char* kDefaultLanguage = "English";

  static Localization& Instance();
  // A fresh package with no languages (tests).
  static void ResetForTests();

  // Reads "<folder>/<language>.json" for each language (a flat JSON object of phrase name →
  // text). A missing or unreadable file logs a warning and leaves that language empty.
  void LoadFolder(const std::filesystem::path& folder, const std::vector<std::string>& languages);
  // The phrases of one language file's text; nothing, and why in error, when it is not a flat
  // object of texts.
  static std::optional<std::map<std::string, std::string>> ParsePhrases(std::string_view text, std::string& error);
  void SetPhrases(const std::string& language, std::map<std::string, std::string> phrases);

  // Picks the stored choice, else the system language, else English. Notifies nothing.
  void RestoreLanguage();

  const std::string& CurrentLanguage() const { return current_; }
  // The user's choice: switches, stores it, and tells every listener.
  void SetCurrentLanguage(const std::string& language);

  std::optional<std::string> Translate(const std::string& phrase) const;
  std::optional<std::string> Translate(const std::string& phrase, const std::string& language) const;
  // A phrase that shows a count, in the form the count takes in the language (PluralRules.h):
  // its variant phrase + "_" + category, else phrase + "_other", else the phrase itself.
  std::optional<std::string> TranslateCount(const std::string& phrase, std::uint64_t count) const;
  std::optional<std::string> TranslateCount(const std::string& phrase, std::uint64_t count,
                                            const std::string& language) const;
  // Whether the language has the phrase, itself or as plural variants.
  bool HasPhrase(const std::string& phrase, const std::string& language) const;

  std::vector<std::string> Languages() const { return order_; }
  bool HasLanguage(const std::string& language) const { return phrases_.count(language) != 0; }
  const std::map<std::string, std::string>& Phrases(const std::string& language) const;

  Event<>& LanguageChanged() { return languageChanged_; }

  // The system language as one of `languages`, from LC_ALL, LC_MESSAGES and LANG.
  static std::optional<std::string> SystemLanguage(const std::vector<std::string>& languages);

 private:
  std::map<std::string, std::map<std::string, std::string>> phrases_;
  std::vector<std::string> order_;
  std::string current_ = kDefaultLanguage;
  Event<> languageChanged_;
};

}  // namespace Platform::Localization
