#pragma once
// The six languages the app ships, in the order its language selector shows them: the one
// table everything else (loading, the selector, the command line, the tour, the checks of the
// language files) reads. `name` is the language file's name and the stored choice.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Localization {

struct AppLanguage {
  std::string_view name;     // English name: "Russian", ...
  std::string_view code;     // two-letter code: "ru", ...
  std::string_view plurals;  // the CLDR plural categories its whole numbers take (PluralRules.h)
};

inline constexpr std::array<AppLanguage, 6> kAppLanguages{{{"Russian", "ru", "one few many"},
                                                           {"English", "en", "one other"},
                                                           {"Turkish", "tr", "one other"},
                                                           {"Portuguese", "pt", "one many other"},
                                                           {"Spanish", "es", "one many other"},
                                                           {"Indonesian", "id", "other"}}};

std::vector<std::string> AppLanguageNames();
// The language with this English name or two-letter code, in any case; nullptr for another.
const AppLanguage* FindAppLanguage(std::string_view nameOrCode);

}  // namespace Platform::Localization
