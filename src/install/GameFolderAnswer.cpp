#include "install/GameFolderAnswer.h"

#include "platform/json/Json.h"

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
  return GameWorldEntry{value["folder"].String(), value["name"].String(), Texts(value["packs"])};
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
  if (answer.outcome == Outcome::Refused) answer.refusal = LoomwingMods::Refusal::FromAnswer(root);
  answer.gameDir = root["gameDir"].String();
  const auto packs = root["packs"];
  for (std::size_t i = 0; i < packs.Size(); ++i) {
    const auto pack = packs.At(i);
    answer.packs.push_back(InstalledPack{pack["kind"].String(), pack["name"].String(), pack["uuid"].String(),
                                         pack["version"].String(), pack["folder"].String()});
  }
  const auto worlds = root["worlds"];
  for (std::size_t i = 0; i < worlds.Size(); ++i) answer.worlds.push_back(WorldFrom(worlds.At(i)));
  answer.world = WorldFrom(root["world"]);
  answer.changed = Texts(root["changed"]);
  return answer;
}

GameFolderAnswer GameFolderAnswer::Refused(LoomwingMods::Refusal refusal) {
  GameFolderAnswer answer;
  answer.refusal = std::move(refusal);
  return answer;
}
