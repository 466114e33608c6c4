#include "install/CommandJson.h"

#include <ctime>

#include "platform/json/JsonWriter.h"

namespace LoomwingMods::Install::CommandJson {
namespace {

using Platform::Json::JsonWriter;

const char* OutcomeName(GameFolderAnswer::Outcome outcome) {
  switch (outcome) {
    case GameFolderAnswer::Outcome::Done: return "done";
    case GameFolderAnswer::Outcome::Unchanged: return "unchanged";
    case GameFolderAnswer::Outcome::Refused: return "refused";
  }
  return "refused";
}

const char* OutcomeName(ImportPlan::Outcome outcome) {
  switch (outcome) {
    case ImportPlan::Outcome::Install: return "install";
    case ImportPlan::Outcome::AlreadyInstalled: return "installed";
    case ImportPlan::Outcome::Refused: return "refused";
  }
  return "refused";
}

// "outcome", "reason" (refused only) and "gameDir": how every object begins.
void Opening(JsonWriter& json, const char* outcome, const std::string& reason, const std::string& gameDir) {
  json.BeginObject().Member("outcome", outcome);
  if (std::string(outcome) == "refused") json.Member("reason", reason);
  json.Member("gameDir", gameDir);
}

// "code" and "params" of a refusal, at the end of its object: the reason by its stable name.
void RefusalCode(JsonWriter& json, bool refused, const Refusal& refusal) {
  if (!refused) return;
  json.Member("code", refusal.code).Key("params").BeginObject();
  for (const auto& [name, value] : refusal.params) json.Member(name, value);
  json.EndObject();
}

bool Refused(const GameFolderAnswer& answer) { return answer.outcome == GameFolderAnswer::Outcome::Refused; }

void Pack(JsonWriter& json, const InstalledPack& pack) {
  json.BeginObject()
      .Member("kind", pack.kind)
      .Member("name", pack.name)
      .Member("version", pack.version)
      .Member("uuid", pack.uuid)
      .Member("folder", pack.folder)
      .Key("dependencies")
      .BeginArray();
  for (const auto& need : pack.dependencies) json.BeginObject().Member("uuid", need.uuid).Member("version", need.version).EndObject();
  json.EndArray().EndObject();
}

void PackList(JsonWriter& json, const char* key, const std::vector<InstalledPack>& packs) {
  json.Key(key).BeginArray();
  for (const auto& pack : packs) Pack(json, pack);
  json.EndArray();
}

void WorldRef(JsonWriter& json, const std::string& folder, const std::string& name) {
  json.BeginObject().Member("folder", folder).Member("name", name).EndObject();
}

void WorldList(JsonWriter& json, const char* key, const std::vector<GameWorldEntry>& worlds) {
  json.Key(key).BeginArray();
  for (const auto& world : worlds) WorldRef(json, world.folder, world.name);
  json.EndArray();
}

void PlanBody(JsonWriter& json, const ImportPlan& plan) {
  json.Key("pieces").BeginArray();
  for (const auto& piece : plan.pieces) {
    json.BeginObject()
        .Member("kind", piece.kind)
        .Member("name", piece.name)
        .Member("uuid", piece.uuid)
        .Member("version", piece.version)
        .Member("action", piece.action)
        .Member("installedVersion", piece.installedVersion)
        .Member("folder", piece.folder)
        .Key("otherCopies")
        .Strings(piece.otherCopies)
        .EndObject();
  }
  json.EndArray().Key("worlds").BeginArray();
  for (const auto& world : plan.worlds) WorldRef(json, world.folder, world.name);
  json.EndArray();
}

// "2025-05-01T14:02:03Z"; empty for no time.
std::string UtcTime(std::int64_t millis) {
  if (millis <= 0) return "";
  const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm utc{};
  char text[32];
  if (!gmtime_r(&seconds, &utc) || !std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc)) return "";
  return text;
}

// {"id", "time", "kind", "what", "packs": [{"uuid", "name", "kind", "from", "to"}], "worlds": [world],
//  "bytes", "undoes", "undoneBy", "undoable", "whyNot"}
void Change(JsonWriter& json, const HistoryChange& change) {
  json.BeginObject().Key("id").Integer(change.id).Member("time", UtcTime(change.time)).Member("kind", change.kind)
      .Member("what", change.what).Key("packs").BeginArray();
  for (const auto& pack : change.packs) {
    json.BeginObject().Member("uuid", pack.uuid).Member("name", pack.name).Member("kind", pack.kind)
        .Member("from", pack.from).Member("to", pack.to).EndObject();
  }
  json.EndArray();
  WorldList(json, "worlds", change.worlds);
  json.Key("bytes").Integer(change.bytes).Key("undoes").Integer(change.undoes).Key("undoneBy").Integer(change.undoneBy)
      .Key("undoable").Bool(change.undoable).Member("whyNot", change.whyNot).EndObject();
}

bool ChangedAnything(const ImportPlan& report) {
  for (const auto& piece : report.pieces) {
    if (piece.action == "add" || piece.action == "replace") return true;
  }
  return false;
}

}  // namespace

std::string Packs(const GameFolderAnswer& answer, const std::string& gameDir) {
  JsonWriter json;
  Opening(json, OutcomeName(answer.outcome), answer.refusal.message, gameDir);
  PackList(json, "packs", answer.packs);
  RefusalCode(json, Refused(answer), answer.refusal);
  return json.EndObject().Text();
}

std::string Worlds(const GameFolderAnswer& answer, const std::string& gameDir) {
  JsonWriter json;
  Opening(json, OutcomeName(answer.outcome), answer.refusal.message, gameDir);
  json.Key("worlds").BeginArray();
  for (const auto& world : answer.worlds) {
    json.BeginObject()
        .Member("name", world.name)
        .Member("folder", world.folder)
        .Key("packs")
        .Strings(world.packs)
        .Key("missing")
        .Strings(world.missing)
        .EndObject();
  }
  json.EndArray();
  RefusalCode(json, Refused(answer), answer.refusal);
  return json.EndObject().Text();
}

std::string Removal(const GameFolderAnswer& answer, const std::string& gameDir) {
  JsonWriter json;
  Opening(json, OutcomeName(answer.outcome), answer.refusal.message, gameDir);
  PackList(json, "packs", answer.packs);
  WorldList(json, "worlds", answer.worlds);
  PackList(json, "neededBy", answer.neededBy);
  WorldList(json, "onIn", answer.onIn);
  RefusalCode(json, Refused(answer), answer.refusal);
  return json.EndObject().Text();
}

std::string Switch(const GameFolderAnswer& answer, const std::string& gameDir) {
  JsonWriter json;
  Opening(json, OutcomeName(answer.outcome), answer.refusal.message, gameDir);
  json.Key("world");
  WorldRef(json, answer.world.folder, answer.world.name);
  json.Key("changed").Strings(answer.changed).Key("missing").Strings(answer.missing);
  PackList(json, "neededBy", answer.neededBy);
  WorldList(json, "onIn", answer.onIn);
  RefusalCode(json, Refused(answer), answer.refusal);
  return json.EndObject().Text();
}

std::string History(const GameFolderAnswer& answer, const std::string& gameDir) {
  JsonWriter json;
  Opening(json, OutcomeName(answer.outcome), answer.refusal.message, gameDir);
  json.Key("maxChanges").Integer(answer.maxChanges).Key("maxBytes").Integer(answer.maxBytes).Key("changes").BeginArray();
  for (const auto& change : answer.changes) Change(json, change);
  json.EndArray();
  RefusalCode(json, Refused(answer), answer.refusal);
  return json.EndObject().Text();
}

std::string Undo(const GameFolderAnswer& answer, const std::string& gameDir) {
  JsonWriter json;
  Opening(json, OutcomeName(answer.outcome), answer.refusal.message, gameDir);
  json.Key("undone");
  Change(json, answer.undone);
  json.Key("undo");
  Change(json, answer.undo);
  PackList(json, "neededBy", answer.neededBy);
  WorldList(json, "onIn", answer.onIn);
  RefusalCode(json, Refused(answer), answer.refusal);
  return json.EndObject().Text();
}

std::string Plan(const ImportPlan& plan, const std::string& gameDir, const AddonCheckReport& check) {
  JsonWriter json;
  json.BeginObject().Member("outcome", OutcomeName(plan.outcome));
  const bool refused = plan.outcome == ImportPlan::Outcome::Refused;
  if (refused) json.Member("reason", plan.refusal.message);
  json.Member("file", plan.file).Member("gameDir", gameDir);
  PlanBody(json, plan);
  RefusalCode(json, refused, plan.refusal);
  const bool checkRefused = check.outcome == AddonCheckReport::Outcome::Refused;
  json.Key("check").BeginObject().Member("outcome", check.outcome == AddonCheckReport::Outcome::Checked ? "checked"
                                                    : checkRefused                                        ? "refused"
                                                                                                          : "skipped");
  if (checkRefused) json.Member("reason", check.refusal.message);
  json.Key("facts").BeginObject().Member("source", check.factsSource).Member("version", check.factsVersion)
      .Member("folder", check.factsFolder).EndObject().Key("findings").BeginArray();
  for (const auto& finding : check.findings) {
    json.BeginObject().Member("file", finding.file).Member("message", finding.message).EndObject();
  }
  json.EndArray();
  RefusalCode(json, checkRefused, check.refusal);
  json.EndObject();
  return json.EndObject().Text();
}

std::string Imports(const std::vector<ImportPlan>& reports, const std::string& gameDir) {
  bool allInstalled = true;
  for (const auto& report : reports) allInstalled = allInstalled && report.outcome != ImportPlan::Outcome::Refused;
  JsonWriter json;
  json.BeginObject().Member("outcome", allInstalled ? "done" : "refused").Member("gameDir", gameDir).Key("files").BeginArray();
  for (const auto& report : reports) {
    const bool refused = report.outcome == ImportPlan::Outcome::Refused;
    json.BeginObject().Member("file", report.file).Member("outcome", refused ? "refused" : ChangedAnything(report) ? "installed" : "unchanged");
    if (refused) json.Member("reason", report.refusal.message);
    PlanBody(json, report);
    RefusalCode(json, refused, report.refusal);
    json.EndObject();
  }
  return json.EndArray().EndObject().Text();
}

std::string Handoff(const std::string& file, const Platform::FileHandler* handler, const std::string& reason) {
  JsonWriter json;
  json.BeginObject().Member("outcome", handler ? "opened" : "refused");
  if (!handler) json.Member("reason", reason);
  const Platform::FileHandler none;
  const auto& chosen = handler ? *handler : none;
  json.Member("file", file)
      .Key("handler")
      .BeginObject()
      .Member("name", chosen.name)
      .Member("desktopId", chosen.desktopId)
      .Key("command")
      .Strings(chosen.command)
      .EndObject()
      .EndObject();
  return json.Text();
}

}  // namespace LoomwingMods::Install::CommandJson
