#include "install/ImportPlan.h"

#include <cstdio>

#include "platform/json/Json.h"

namespace LoomwingMods::Install {

namespace {

std::optional<ImportPlan::Outcome> OutcomeNamed(const std::string& name) {
  if (name == "install") return ImportPlan::Outcome::Install;
  if (name == "installed") return ImportPlan::Outcome::AlreadyInstalled;
  if (name == "refused") return ImportPlan::Outcome::Refused;
  return std::nullopt;
}

ImportPlanPiece PieceFrom(const Platform::Json::Value& value) {
  ImportPlanPiece piece{value["kind"].String(),    value["name"].String(),   value["uuid"].String(),
                        value["version"].String(), value["action"].String(), value["installedVersion"].String(),
                        value["folder"].String(),  value["minEngineVersion"].String()};
  const auto copies = value["otherCopies"];
  for (std::size_t i = 0; i < copies.Size(); ++i) piece.otherCopies.push_back(copies.At(i).String());
  return piece;
}

}  // namespace

std::optional<ImportPlan> ImportPlan::FromJson(std::string_view json) {
  const auto document = Platform::Json::Document::Parse(json);
  if (!document || !document->Root().IsObject()) return std::nullopt;
  const auto root = document->Root();
  const auto outcome = OutcomeNamed(root["outcome"].String());
  if (!outcome) return std::nullopt;
  ImportPlan plan;
  plan.outcome = *outcome;
  plan.file = root["file"].String();
  plan.gameDir = root["gameDir"].String();
  if (plan.outcome == Outcome::Refused) plan.refusal = Refusal::FromAnswer(root);
  const auto pieces = root["pieces"];
  for (std::size_t i = 0; i < pieces.Size(); ++i) plan.pieces.push_back(PieceFrom(pieces.At(i)));
  const auto worlds = root["worlds"];
  for (std::size_t i = 0; i < worlds.Size(); ++i) {
    plan.worlds.push_back(ImportPlanWorld{worlds.At(i)["folder"].String(), worlds.At(i)["name"].String()});
  }
  return plan;
}

ImportPlan ImportPlan::Refused(std::string file, Refusal refusal) {
  ImportPlan plan;
  plan.file = std::move(file);
  plan.refusal = std::move(refusal);
  return plan;
}

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    }
  }
  return out;
}

}  // namespace LoomwingMods::Install
