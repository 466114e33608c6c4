#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

namespace Platform::Json {

struct Value::Node : nlohmann::json {};

namespace {

const nlohmann::json* J(const Value::Node* node) { return node; }
const Value::Node* N(const nlohmann::json* json) { return static_cast<const Value::Node*>(json); }

}  // namespace

bool Value::IsNull() const { return !node_ || J(node_)->is_null(); }
bool Value::IsObject() const { return node_ && J(node_)->is_object(); }
bool Value::IsArray() const { return node_ && J(node_)->is_array(); }
bool Value::IsString() const { return node_ && J(node_)->is_string(); }
bool Value::IsNumber() const { return node_ && J(node_)->is_number(); }
bool Value::IsBool() const { return node_ && J(node_)->is_boolean(); }

std::string Value::String(std::string_view fallback) const {
  return IsString() ? J(node_)->get<std::string>() : std::string(fallback);
}

double Value::Number(double fallback) const { return IsNumber() ? J(node_)->get<double>() : fallback; }

bool Value::Bool(bool fallback) const { return IsBool() ? J(node_)->get<bool>() : fallback; }

bool Value::Has(std::string_view key) const { return IsObject() && J(node_)->contains(key); }

Value Value::operator[](std::string_view key) const {
  if (!Has(key)) return Value(document_, nullptr);
  return Value(document_, N(&J(node_)->find(key).value()));
}

Value Value::At(std::size_t index) const {
  if (!IsArray() || index >= J(node_)->size()) return Value(document_, nullptr);
  return Value(document_, N(&(*J(node_))[index]));
}

std::size_t Value::Size() const { return (IsArray() || IsObject()) ? J(node_)->size() : 0; }

std::vector<std::string> Value::Keys() const {
  std::vector<std::string> keys;
  if (!IsObject()) return keys;
  for (auto& [key, value] : J(node_)->items()) keys.push_back(key);
  return keys;
}

std::string Value::Dump() const { return node_ ? J(node_)->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "null"; }

std::optional<Document> Document::Parse(std::string_view text, std::string* error) {
  try {
    auto json = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    Document document;
    document.document_ = std::move(json);
    return document;
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

Value Document::Root() const {
  return Value(document_, N(static_cast<const nlohmann::json*>(document_.get())));
}

std::optional<std::map<std::string, std::string>> ReadTextMembers(std::string_view text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  std::map<std::string, std::string> members;
  for (auto& [key, value] : json.items()) {
    if (value.is_string()) members[key] = value.get<std::string>();
  }
  return members;
}

std::string WriteTextMembers(const std::vector<std::pair<std::string, std::string>>& members) {
  // Built by hand: nlohmann's objects sort their keys, and the order here is part of the format.
  std::string out = "{";
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i) out += ",";
    out += Quote(members[i].first) + ":" + Quote(members[i].second);
  }
  return out + "}";
}

std::string Quote(std::string_view text) { return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

}  // namespace Platform::Json
