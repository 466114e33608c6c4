#include "platform/localization/AppLanguages.h"

#include <algorithm>
#include <cctype>

namespace Platform::Localization {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::vector<std::string> AppLanguageNames() {
  std::vector<std::string> names;
  for (const auto& language : kAppLanguages) names.emplace_back(language.name);
  return names;
}

const AppLanguage* FindAppLanguage(std::string_view nameOrCode) {
  for (const auto& language : kAppLanguages) {
    if (SameIgnoringCase(language.name, nameOrCode) || SameIgnoringCase(language.code, nameOrCode)) return &language;
  }
  return nullptr;
}

}  // namespace Platform::Localization
