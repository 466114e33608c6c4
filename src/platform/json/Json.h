#pragma once
// JSON for the app without a JSON library in its headers: read-only values of a parsed
// document, and a writer for flat records of text members.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Json {

// A value inside a parsed document; a missing member or index reads as a null value, and
// the typed getters return their default for a value of another type.
class Value {
 public:
  Value() = default;

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;

  std::string String(std::string_view fallback = "") const;
  double Number(double fallback = 0.0) const;
  float Float(float fallback = 0.0f) const { return static_cast<float>(Number(fallback)); }
  int Int(int fallback = 0) const { return static_cast<int>(Number(fallback)); }
  bool Bool(bool fallback = false) const;

  bool Has(std::string_view key) const;
  Value operator[](std::string_view key) const;
  Value At(std::size_t index) const;
  std::size_t Size() const;
  std::vector<std::string> Keys() const;
  // Compact text of this value.
  std::string Dump() const;

  struct Node;

 private:
  friend class Document;
  Value(std::shared_ptr<const void> document, const Node* node) : document_(std::move(document)), node_(node) {}

  std::shared_ptr<const void> document_;
  const Node* node_ = nullptr;
};

class Document {
 public:
  // None when the text is not JSON; `error` then says why.
  static std::optional<Document> Parse(std::string_view text, std::string* error = nullptr);
  Value Root() const;

 private:
  std::shared_ptr<const void> document_;
};

// The text members of a JSON object, when `text` is one; members of other types are left out.
std::optional<std::map<std::string, std::string>> ReadTextMembers(std::string_view text);
// One compact JSON object with these text members, in this order.
std::string WriteTextMembers(const std::vector<std::pair<std::string, std::string>>& members);
// `text` as a JSON string literal, quotes included.
std::string Quote(std::string_view text);

}  // namespace Platform::Json
