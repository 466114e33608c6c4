#pragma once
// The platform's enumeration of languages, by English name, plus Unknown.
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Localization {

enum class SystemLanguage {
  Arabic,
  Chinese,
  Czech,
  Dutch,
  English,
  French,
  German,
  Greek,
  Hindi,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown,
};

// The member's name, e.g. "Russian".
std::string_view NameOf(SystemLanguage language);
// The member whose name is exactly `name` (same letters, same case), or none.
std::optional<SystemLanguage> FromName(std::string_view name);

}  // namespace Platform::Localization
