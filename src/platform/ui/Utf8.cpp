#include "platform/ui/Utf8.h"

namespace Platform::UI {

std::size_t Utf8::CodePointLength(std::string_view text, std::size_t index) {
  auto lead = static_cast<unsigned char>(text[index]);
  std::size_t length = 1;
  if (lead >= 0xF0) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = 3;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  if (index + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[index + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

std::size_t Utf8::CountCodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += CodePointLength(text, i)) ++count;
  return count;
}

}  // namespace Platform::UI
