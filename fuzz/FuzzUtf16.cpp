// Texts crossing the Java bridge: UTF-8 from the app and UTF-16 from Java, either malformed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/java/Utf16.h"

namespace {

using Platform::Java::Utf16;

// What the bridge hands to the app is well-formed UTF-8: decoding it loses nothing.
bool IsWellFormedUtf8(const std::string& text) { return Utf16::ToUtf8(Utf16::FromUtf8(text)) == text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::u16string units = Utf16::FromUtf8(bytes);
  const std::string back = Utf16::ToUtf8(units);
  Fuzz::Require(IsWellFormedUtf8(back), "UTF-8 read from any bytes is well-formed");
  Fuzz::Require(Utf16::FromUtf8(back) == units, "UTF-16 made from UTF-8 survives the way back");

  std::u16string java;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    java.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  const std::string text = Utf16::ToUtf8(java);
  Fuzz::Require(IsWellFormedUtf8(text), "UTF-8 made from any Java string is well-formed");
  Fuzz::Require(Utf16::FromUtf8(text).size() == java.size(), "every Java unit keeps its place (a lone surrogate as U+FFFD)");
  return 0;
}
