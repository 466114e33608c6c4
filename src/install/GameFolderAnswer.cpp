#include "install/GameFolderAnswer.h"

#include "platform/json/Json.h"

namespace LoomwingMods::Install {

namespace {

using Platform::Json::Value;

std::optional<GameFolderAnswer::Outcome> OutcomeNamed(const std::string& name) {
  if (name == "done") return GameFolderAnswer::Outcome::Done;
  if (name == "unchanged") return GameFolderAnswer::Outcome::Unchanged;
  if (name == "refused") return GameFolderAnswer::Outcome::Refused;
  return std::nullopt;
}

std::vector<std::string> Texts(const Value& list) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < list.Size(); ++i) texts.push_back(list.At(i).String());
  return texts;
}

GameWorldEntry WorldFrom(const Value& value) {
  return GameWorldEntry{value["folder"].String(), value["name"].String(), Texts(value["packs"]), Texts(value["missing"])};
}

std::vector<InstalledPack> PacksFrom(const Value& packs) {
  std::vector<InstalledPack> read;
  for (std::size_t i = 0; i < packs.Size(); ++i) {
    const auto pack = packs.At(i);
    InstalledPack entry{pack["kind"].String(), pack["name"].String(), pack["uuid"].String(), pack["version"].String(),
                        pack["folder"].String(), {}};
    const auto needs = pack["dependencies"];
    for (std::size_t j = 0; j < needs.Size(); ++j) {
      entry.dependencies.push_back(PackNeed{needs.At(j)["uuid"].String(), needs.At(j)["version"].String()});
    }
    read.push_back(std::move(entry));
  }
  return read;
}

std::vector<GameWorldEntry> WorldsFrom(const Value& worlds) {
  std::vector<GameWorldEntry> read;
  for (std::size_t i = 0; i < worlds.Size(); ++i) read.push_back(WorldFrom(worlds.At(i)));
  return read;
}

HistoryChange ChangeFrom(const Value& value) {
  HistoryChange change;
  change.id = value["id"].Int();
  change.time = static_cast<std::int64_t>(value["time"].Number());
  change.kind = value["kind"].String();
  change.what = value["what"].String();
  const auto packs = value["packs"];
  for (std::size_t i = 0; i < packs.Size(); ++i) {
    const auto pack = packs.At(i);
    change.packs.push_back(HistoryPack{pack["uuid"].String(), pack["name"].String(), pack["kind"].String(),
                                       pack["from"].String(), pack["to"].String()});
  }
  change.worlds = WorldsFrom(value["worlds"]);
  change.bytes = static_cast<std::int64_t>(value["bytes"].Number());
  change.undoes = value["undoes"].Int();
  change.undoneBy = value["undoneBy"].Int();
  change.undoable = value["undoable"].Bool();
  change.whyNot = value["whyNot"].String();
  return change;
}

}  // namespace

std::optional<GameFolderAnswer> GameFolderAnswer::FromJson(std::string_view json) {
  const auto document = Platform::Json::Document::Parse(json);
  if (!document || !document->Root().IsObject()) return std::nullopt;
  const auto root = document->Root();
  const auto outcome = OutcomeNamed(root["outcome"].String());
  if (!outcome) return std::nullopt;
  GameFolderAnswer answer;
  answer.outcome = *outcome;
  if (answer.outcome == Outcome::Refused) answer.refusal = Refusal::FromAnswer(root);
  answer.gameDir = root["gameDir"].String();
  answer.packs = PacksFrom(root["packs"]);
  answer.worlds = WorldsFrom(root["worlds"]);
  answer.world = WorldFrom(root["world"]);
  answer.changed = Texts(root["changed"]);
  answer.missing = Texts(root["missing"]);
  answer.neededBy = PacksFrom(root["neededBy"]);
  answer.onIn = WorldsFrom(root["onIn"]);
  const auto changes = root["changes"];
  for (std::size_t i = 0; i < changes.Size(); ++i) answer.changes.push_back(ChangeFrom(changes.At(i)));
  answer.maxChanges = static_cast<std::int64_t>(root["maxChanges"].Number());
  answer.maxBytes = static_cast<std::int64_t>(root["maxBytes"].Number());
  answer.undone = ChangeFrom(root["undone"]);
  answer.undo = ChangeFrom(root["undo"]);
  answer.change = root["change"].Int();
  return answer;
}

GameFolderAnswer GameFolderAnswer::Refused(Refusal refusal) {
  GameFolderAnswer answer;
  answer.refusal = std::move(refusal);
  return answer;
}

}  // namespace LoomwingMods::Install
