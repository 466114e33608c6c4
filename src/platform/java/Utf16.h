#pragma once
// UTF-8 <-> UTF-16 for Java strings. JNI's own "UTF" functions use modified UTF-8, which spells
// characters outside the BMP (emoji, some CJK) differently from the UTF-8 the app uses, so the
// bridge converts through UTF-16 itself. Malformed input becomes U+FFFD, never an error.
#include <string>
#include <string_view>

namespace Platform::Java {

class Utf16 {
 public:
  static std::u16string FromUtf8(std::string_view utf8);
  static std::string ToUtf8(std::u16string_view utf16);

 private:
  static char32_t DecodeUtf8(std::string_view utf8, std::size_t& index);
  static char32_t DecodeUtf16(std::u16string_view utf16, std::size_t& index);
  static void AppendUtf8(std::string& out, char32_t codePoint);
  static void AppendUtf16(std::u16string& out, char32_t codePoint);
};

}  // namespace Platform::Java
