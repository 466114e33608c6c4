#pragma once
// The preference file's text form (JSON, human-readable):
//   {"version": 1, "entries": {"sound": {"int": 1}, "IsAdmobNpa": {"string": "0"}}}
// A text that is not valid UTF-8 (JSON cannot hold it) is kept byte for byte as
// {"bytes": "<hex>"} and reads back as the same text.
// Guarantees: Decode(Encode(e)) == e for every e whose keys pass IsValidKey; Decode never
// throws and accepts nothing but a complete, well-typed document of a known version.
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceEntries.h"

namespace Platform {

class PreferenceFormat {
 public:
  static constexpr int kVersion = 1;

  // JSON object keys must be UTF-8 text.
  static bool IsValidKey(std::string_view key);
  static std::string Encode(const PreferenceEntries& entries);
  // On failure returns nothing and says why in reason.
  static std::optional<PreferenceEntries> Decode(std::string_view text, std::string& reason);
};

}  // namespace Platform
