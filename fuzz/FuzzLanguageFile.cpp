// A language file: a flat JSON object of phrase name to text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/localization/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto phrases = Platform::Localization::Localization::ParsePhrases(text, error);
  Fuzz::Require(phrases.has_value() || !error.empty(), "a refused file says why");
  return 0;
}
