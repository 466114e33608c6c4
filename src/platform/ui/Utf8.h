#pragma once
// Small UTF-8 helpers for text layout; invalid bytes count as one code point each.
#include <cstddef>
#include <string_view>

namespace Platform::UI {

class Utf8 {
 public:
  // Length in bytes of the code point that starts at text[index] (at least 1).
  static std::size_t CodePointLength(std::string_view text, std::size_t index);
  static std::size_t CountCodePoints(std::string_view text);
};

}  // namespace Platform::UI
