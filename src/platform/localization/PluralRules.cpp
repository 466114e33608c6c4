#include "platform/localization/PluralRules.h"

namespace Platform::Localization {
namespace {

// CLDR's operands for a whole number: n = i, v = 0, e = 0 (no compact exponent).
std::string_view Russian(std::uint64_t i) {
  const std::uint64_t mod10 = i % 10;
  const std::uint64_t mod100 = i % 100;
  if (mod10 == 1 && mod100 != 11) return "one";
  if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14)) return "few";
  return "many";  // i % 10 = 0 or 5..9, or i % 100 = 11..14
}

// Portuguese and Spanish: "many" for the millions ("1 000 000 de mundos").
bool IsMillions(std::uint64_t i) { return i != 0 && i % 1000000 == 0; }

}  // namespace

std::string_view PluralCategory(std::string_view languageCode, std::uint64_t count) {
  if (languageCode == "ru") return Russian(count);
  if (languageCode == "en" || languageCode == "tr") return count == 1 ? "one" : "other";
  if (languageCode == "pt") {
    if (count <= 1) return "one";  // i = 0..1
    return IsMillions(count) ? "many" : "other";
  }
  if (languageCode == "es") {
    if (count == 1) return "one";
    return IsMillions(count) ? "many" : "other";
  }
  return "other";  // Indonesian, and any language without rules here
}

}  // namespace Platform::Localization
