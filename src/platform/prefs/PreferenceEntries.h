#pragma once
// The values the preference store keeps: each key holds either an integer or a text.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Platform {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace Platform
