#include "install/Refusal.h"

#include "platform/json/Json.h"

namespace LoomwingMods::Install {

Refusal Refusal::Of(std::string code, std::string message, std::map<std::string, std::string> params) {
  return Refusal{std::move(code), std::move(params), std::move(message)};
}

namespace {

Refusal Read(const Platform::Json::Value& root, const char* messageKey) {
  Refusal refusal = Refusal::Of(root["code"].String(), root[messageKey].String());
  if (refusal.code.empty()) refusal.code = Refusal::kUnknown;
  const auto params = root["params"];
  for (const auto& name : params.Keys()) refusal.params[name] = params[name].String();
  if (refusal.message.empty()) refusal.message = "the add-on installer gave no reason";
  return refusal;
}

}  // namespace

Refusal Refusal::FromReport(std::string_view text) {
  const auto document = Platform::Json::Document::Parse(text);
  if (!document || !document->Root().IsObject() || !document->Root()["code"].IsString()) {
    return Of(kUnknown, std::string(text));
  }
  return Read(document->Root(), "message");
}

Refusal Refusal::FromAnswer(const Platform::Json::Value& answer) { return Read(answer, "reason"); }

std::string Refusal::ToReport() const {
  std::string json = "{\"code\":" + Platform::Json::Quote(code) + ",\"params\":{";
  bool first = true;
  for (const auto& [name, value] : params) {
    json += (first ? "" : ",") + Platform::Json::Quote(name) + ":" + Platform::Json::Quote(value);
    first = false;
  }
  return json + "},\"message\":" + Platform::Json::Quote(message) + "}";
}

}  // namespace LoomwingMods::Install
