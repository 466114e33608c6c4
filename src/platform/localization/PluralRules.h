#pragma once
// Which plural form a whole number takes in a language: the cardinal categories of the Unicode
// CLDR plural rules (zero, one, two, few, many, other) for the app's languages, by two-letter
// code. A phrase that shows a count has one variant per category its language uses, named
// phrase + "_" + category ("worlds_one", "worlds_few", ...); the categories each language uses
// are in AppLanguages.h.
#include <cstdint>
#include <string_view>

namespace Platform::Localization {

// "one", "few", "many" or "other" (the app's languages use no others).
std::string_view PluralCategory(std::string_view languageCode, std::uint64_t count);

}  // namespace Platform::Localization
