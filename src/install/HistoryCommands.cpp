#include "install/HistoryCommands.h"

#include <cstdio>
#include <ctime>

#include "install/CommandAnswer.h"
#include "install/CommandJson.h"
#include "install/ImportPlan.h"
#include "install/PluginGameFolder.h"
#include "install/TextColumns.h"

namespace LoomwingMods::Install {

namespace {

// "2025-05-01 14:02" in the local time of the machine.
std::string LocalTime(std::int64_t millis) {
  const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return "";
  char text[32];
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) ? text : "";
}

std::string Bytes(std::int64_t bytes) {
  constexpr double kMiB = 1024.0 * 1024.0;
  const double mib = static_cast<double>(bytes) / kMiB;
  char text[32];
  if (mib >= 1024.0) {
    std::snprintf(text, sizeof text, "%.3g GiB", mib / 1024.0);
  } else {
    std::snprintf(text, sizeof text, "%.3g MiB", mib);
  }
  return text;
}

// Whether a change's packs were turned on or off in a world, rather than put in or taken out of
// the game folder: an undo is as the change it undid.
bool InWorldLists(const HistoryChange& change, const std::vector<HistoryChange>& all) {
  const HistoryChange* kindOf = &change;
  if (change.kind == "undo") {
    kindOf = nullptr;
    for (const auto& other : all) {
      if (other.id == change.undoes) kindOf = &other;
    }
    if (!kindOf) return false;
  }
  return kindOf->kind == "enable" || kindOf->kind == "disable";
}

// "Dragons BP 1.0.0 -> 1.1.0", "Dragons BP 1.1.0 added", "... removed", "... on", "... off".
std::string PackWords(const HistoryPack& pack, bool inWorldLists) {
  if (!pack.from.empty() && !pack.to.empty()) return pack.name + " " + pack.from + " -> " + pack.to;
  if (!pack.to.empty()) return pack.name + " " + pack.to + (inWorldLists ? " on" : " added");
  if (inWorldLists) return pack.name + " off";
  return pack.name + (pack.from.empty() ? "" : " " + pack.from) + " removed";
}

std::string PacksWords(const HistoryChange& change, const std::vector<HistoryChange>& all) {
  const bool inWorldLists = InWorldLists(change, all);
  std::string words;
  for (const auto& pack : change.packs) words += (words.empty() ? "" : ", ") + PackWords(pack, inWorldLists);
  return words;
}

std::string WorldNames(const HistoryChange& change) {
  std::string names;
  for (const auto& world : change.worlds) names += (names.empty() ? "" : ", ") + world.name;
  return names;
}

std::string State(const HistoryChange& change) {
  if (change.undoable) return "can be undone";
  if (change.undoneBy != 0) return "undone by " + std::to_string(change.undoneBy);
  if (change.kind == "undo") return "undid " + std::to_string(change.undoes);
  return "cannot be undone now";
}

std::string What(const HistoryChange& change) {
  return change.kind == "undo" ? "change " + change.what : change.what;
}

int History(const CommandInput& input) {
  const auto answer = HistoryWithPlugin();
  const int code = CommandAnswer::Print(input, answer, CommandJson::History, "Cannot show the history: " + answer.refusal.message);
  if (input.json || code != 0) return code;
  TextColumns table({"ID", "WHEN", "KIND", "WHAT", "PACKS", "WORLDS", "STATE"});
  for (const auto& change : answer.changes) {
    table.Add({std::to_string(change.id), LocalTime(change.time), change.kind, What(change),
               PacksWords(change, answer.changes), WorldNames(change), State(change)});
  }
  if (input.terminal) {
    const std::string folder = PrintableText(input.gameFolder.string());
    if (table.Empty()) {
      input.out << "No changes are recorded for " << folder << "\n";
      return 0;
    }
    input.out << "Changes to " << folder << ", newest first (the history keeps the last " << answer.maxChanges
              << " and up to " << Bytes(answer.maxBytes) << " of packs they replaced or removed):\n";
  }
  table.Print(input.out, input.terminal);
  if (input.terminal) input.out << "loomwing-mods undo ID undoes one, and says why when it cannot.\n";
  return 0;
}

int Undo(const CommandInput& input) {
  const std::string id = input.operands.empty() ? "" : input.operands.front();
  const auto answer = UndoWithPlugin(id, input.force);
  const int code = CommandAnswer::Print(input, answer, CommandJson::Undo,
                                        "Not undone: " + WithoutOperation(answer.refusal.message, "could not undo the change") +
                                            CommandAnswer::ForceHint(answer, "undoes it"));
  if (input.json || code != 0) return code;
  TextColumns table({"PACK", "FROM", "TO"});
  for (const auto& pack : answer.undo.packs) {
    table.Add({pack.name, pack.from.empty() ? "none" : pack.from, pack.to.empty() ? "none" : pack.to});
  }
  if (input.terminal) {
    const auto& undone = answer.undone;
    input.out << "Undid change " << undone.id << " (" << undone.kind << " " << PrintableText(undone.what) << ") in "
              << PrintableText(input.gameFolder.string()) << (table.Empty() ? "\n" : ":\n");
  }
  table.Print(input.out, input.terminal);
  if (input.terminal && !answer.undo.worlds.empty()) {
    input.out << "The lists of " << PrintableText(WorldNames(answer.undo)) << " are as they were before it.\n";
  }
  return 0;
}

}  // namespace

int RunHistoryCommand(const CommandInput& input) { return CommandAnswer::WithPlugin(History, CommandJson::History, input); }
int RunUndoCommand(const CommandInput& input) { return CommandAnswer::WithPlugin(Undo, CommandJson::Undo, input); }

}  // namespace LoomwingMods::Install
