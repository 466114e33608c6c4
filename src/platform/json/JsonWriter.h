#pragma once
// Writes one compact JSON document, members in the order they are written, for app code that
// must not include a JSON library: objects and arrays opened and closed in turn, keys before
// their values. Texts are quoted as JSON strings (invalid UTF-8 replaced). Misuse (a value
// without a key inside an object, a close that matches nothing) asserts.
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Json {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view text);
  JsonWriter& Bool(bool value);
  JsonWriter& Integer(long long value);
  // Every text of the list as an array.
  JsonWriter& Strings(const std::vector<std::string>& texts);
  // A member with a text value, the commonest case.
  JsonWriter& Member(std::string_view key, std::string_view text) { return Key(key).String(text); }

  // The document so far; whole once every object and array is closed.
  const std::string& Text() const { return out_; }

 private:
  void BeforeValue();

  struct Level {
    bool object;
    bool empty = true;
    bool keyed = false;
  };
  std::vector<Level> levels_;
  std::string out_;
};

}  // namespace Platform::Json
