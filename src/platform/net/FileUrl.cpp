#include "platform/net/FileUrl.h"

#include <system_error>

namespace Platform {

namespace {

bool KeepsAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

std::string PercentEncoded(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(path.size());
  for (const char raw : path) {
    const auto c = static_cast<unsigned char>(raw);
    if (KeepsAsIs(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

}  // namespace

std::string FileUrl(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) {
    absolute = path;
  }
  std::string generic = absolute.lexically_normal().generic_string();
  // A drive-letter path ("C:/x") still needs the empty host's slash: file:///C:/x.
  if (generic.empty() || generic.front() != '/') {
    generic.insert(generic.begin(), '/');
  }
  return "file://" + PercentEncoded(generic);
}

}  // namespace Platform
