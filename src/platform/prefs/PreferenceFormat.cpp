#include "platform/prefs/PreferenceFormat.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Json = nlohmann::json;

constexpr const char* kIntType = "int";
constexpr const char* kStringType = "string";
constexpr const char* kBytesType = "bytes";

bool IsValidUtf8(std::string_view text) {
  try {
    (void)Json(std::string(text)).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char raw : bytes) {
    const auto byte = static_cast<unsigned char>(raw);
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0xF]);
  }
  return hex;
}

int HexDigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int high = HexDigitValue(hex[i]);
    int low = HexDigitValue(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

Json EncodeValue(const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) return Json{{kIntType, *number}};
  const auto& text = std::get<std::string>(value);
  if (IsValidUtf8(text)) return Json{{kStringType, text}};
  return Json{{kBytesType, ToHex(text)}};
}

std::optional<int> AsInt(const Json& value) {
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(number);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
  }
  return std::nullopt;
}

std::optional<PreferenceValue> DecodeValue(const Json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  auto only = entry.begin();
  const std::string& type = only.key();
  const Json& value = only.value();
  if (type == kIntType) {
    if (auto number = AsInt(value)) return PreferenceValue(*number);
  } else if (type == kStringType) {
    if (value.is_string()) return PreferenceValue(value.get<std::string>());
  } else if (type == kBytesType) {
    if (value.is_string()) {
      if (auto bytes = FromHex(value.get_ref<const std::string&>())) return PreferenceValue(std::move(*bytes));
    }
  }
  return std::nullopt;
}

bool CheckVersion(const Json& document, std::string& reason) {
  if (!document.is_object()) {
    reason = "the document is not a JSON object";
    return false;
  }
  auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer()) {
    reason = "no integer \"version\"";
    return false;
  }
  if (*version != PreferenceFormat::kVersion) {
    reason = "unknown version " + version->dump();
    return false;
  }
  return true;
}

std::optional<PreferenceEntries> DecodeEntries(const Json& document, std::string& reason) {
  auto entries = document.find("entries");
  if (entries == document.end() || !entries->is_object()) {
    reason = "no \"entries\" object";
    return std::nullopt;
  }
  PreferenceEntries decoded;
  for (const auto& [key, entry] : entries->items()) {
    auto value = DecodeValue(entry);
    if (!value) {
      reason = "entry \"" + key + "\" is not {\"int\": <32-bit integer>} or {\"string\": <text>}";
      return std::nullopt;
    }
    decoded.emplace(key, std::move(*value));
  }
  return decoded;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is what a reader needs.
std::string WithoutExceptionTag(std::string message) {
  if (message.starts_with("[json.exception.")) {
    auto end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  return message;
}

}  // namespace

bool PreferenceFormat::IsValidKey(std::string_view key) { return IsValidUtf8(key); }

std::string PreferenceFormat::Encode(const PreferenceEntries& entries) {
  Json encodedEntries = Json::object();
  for (const auto& [key, value] : entries) encodedEntries[key] = EncodeValue(value);
  Json document = {{"version", kVersion}, {"entries", std::move(encodedEntries)}};
  // The store admits only keys that pass IsValidKey; replacing is a last guard against a throw.
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<PreferenceEntries> PreferenceFormat::Decode(std::string_view text, std::string& reason) {
  if (text.empty()) {
    reason = "the file is empty";
    return std::nullopt;
  }
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::exception& error) {
    reason = WithoutExceptionTag(error.what());
    return std::nullopt;
  }
  if (!CheckVersion(document, reason)) return std::nullopt;
  return DecodeEntries(document, reason);
}

}  // namespace Platform
