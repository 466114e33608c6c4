#include "install/GameFolderCommands.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "install/CommandAnswer.h"
#include "install/CommandJson.h"
#include "install/ImportPlan.h"
#include "install/PluginGameFolder.h"
#include "install/PluginInspection.h"
#include "install/TextColumns.h"

namespace LoomwingMods::Install {

namespace {

namespace fs = std::filesystem;


std::string KindWords(std::string kind) {
  std::replace(kind.begin(), kind.end(), '_', ' ');
  return kind;
}

std::string GameDir(const CommandInput& input) { return input.gameFolder.string(); }

using CommandAnswer::ForceHint;

int Answered(const CommandInput& input, const GameFolderAnswer& answer, CommandAnswer::JsonOf json,
             const std::string& refusalLine) {
  return CommandAnswer::Print(input, answer, json, refusalLine);
}

int ListPacks(const CommandInput& input) {
  const auto answer = ListPacksWithPlugin();
  const int code = Answered(input, answer, CommandJson::Packs, "Cannot list the packs: " + answer.refusal.message);
  if (input.json || code != 0) return code;
  TextColumns table({"KIND", "NAME", "VERSION", "UUID", "FOLDER"});
  for (const auto& pack : answer.packs) table.Add({KindWords(pack.kind), pack.name, pack.version, pack.uuid, pack.folder});
  if (input.terminal) {
    input.out << PrintableText((table.Empty() ? "No packs are installed in " : "Installed in ") + GameDir(input))
              << (table.Empty() ? "\n" : ":\n");
  }
  table.Print(input.out, input.terminal);
  return 0;
}

int ListWorlds(const CommandInput& input) {
  const auto answer = ListWorldsWithPlugin();
  const int code = Answered(input, answer, CommandJson::Worlds, "Cannot list the worlds: " + answer.refusal.message);
  if (input.json || code != 0) return code;
  TextColumns table({"NAME", "FOLDER", "ON", "MISSING"});
  for (const auto& world : answer.worlds) {
    table.Add({world.name, world.folder, std::to_string(world.packs.size()), std::to_string(world.missing.size())});
  }
  if (input.terminal) {
    input.out << PrintableText((table.Empty() ? "No worlds in " : "Worlds in ") + GameDir(input))
              << (table.Empty() ? "\n" : ", played last first (ON: packs turned on, MISSING: of them not installed):\n");
  }
  table.Print(input.out, input.terminal);
  return 0;
}

int Remove(const CommandInput& input) {
  const auto answer = RemovePacksWithPlugin(input.operands, input.fromWorlds, input.force);
  const int code = Answered(input, answer, CommandJson::Removal,
                            "Not removed: " + WithoutOperation(answer.refusal.message, "could not remove the add-on") +
                                ForceHint(answer, "removes them"));
  if (input.json || code != 0) return code;
  TextColumns table({"ACTION", "FOLDER", "WHAT"});
  for (const auto& pack : answer.packs) table.Add({"removed", pack.folder, pack.name + " " + pack.version});
  for (const auto& world : answer.worlds) table.Add({"taken out", "minecraftWorlds/" + world.folder, world.name});
  if (input.terminal) input.out << "Removed from " << PrintableText(GameDir(input)) << ":\n";
  table.Print(input.out, input.terminal);
  return 0;
}

// The packs an add-on FILE holds (behavior and resource packs); other words are uuids or folders.
// When `installed`, each pack of a file must be installed: it is turned on as it is installed.
std::optional<std::vector<std::string>> PacksNamed(const std::vector<std::string>& names, bool installed,
                                                   Refusal& refusal) {
  std::vector<std::string> packs;
  for (const auto& name : names) {
    std::error_code error;
    if (!fs::is_regular_file(name, error)) {
      packs.push_back(name);
      continue;
    }
    const fs::path file = fs::absolute(name).lexically_normal();
    const ImportPlan plan = InspectWithPlugin(file.string(), file.stem().string());
    if (plan.outcome == ImportPlan::Outcome::Refused && (installed || plan.pieces.empty())) {
      // the file is read as for an import, but no import is what failed here
      refusal = plan.refusal;
      refusal.message =
          file.filename().string() + ": " + WithoutOperation(plan.refusal.message, "could not install the add-on");
      return std::nullopt;
    }
    for (const auto& piece : plan.pieces) {
      if (piece.kind != "behavior_pack" && piece.kind != "resource_pack") continue;
      if (installed && piece.action != "installed") {
        const std::string fileName = file.filename().string();
        refusal = Refusal::Of("pack_not_installed",
                              piece.name + " " + piece.version + " is not installed; import " + fileName + " first",
                              {{"name", piece.name}, {"file", fileName}});
        return std::nullopt;
      }
      packs.push_back(piece.uuid);
    }
  }
  if (packs.empty()) {
    refusal = Refusal::Of("no_world_packs", "the add-on holds no behavior or resource pack");
    return std::nullopt;
  }
  return packs;
}

// Names of installed packs by uuid, to show beside what changed.
std::map<std::string, std::string> InstalledNames() {
  std::map<std::string, std::string> names;
  for (const auto& pack : ListPacksWithPlugin().packs) names.emplace(pack.uuid, pack.name + " " + pack.version);
  return names;
}

struct SwitchWords {
  bool on;
  const char* notDone;    // "Not turned on: "
  const char* operation;  // as the plugin's reasons begin
  const char* already;    // "Already on in "
  const char* done;       // "Turned on in "
  const char* force;      // what --force does, for the hint
};

int Switch(const CommandInput& input, const SwitchWords& words) {
  Refusal refusal;
  const auto packs = PacksNamed(input.operands, words.on, refusal);
  const auto answer = packs ? (words.on ? EnablePacksWithPlugin(input.world, *packs, input.force)
                                        : DisablePacksWithPlugin(input.world, *packs, input.force))
                            : GameFolderAnswer::Refused(refusal);
  const int code = Answered(input, answer, CommandJson::Switch,
                            words.notDone + WithoutOperation(answer.refusal.message, words.operation) +
                                ForceHint(answer, words.force));
  if (code != 0) return code;
  if (!answer.missing.empty()) {
    std::string missing;
    for (const auto& need : answer.missing) missing += (missing.empty() ? "" : ", ") + need;
    input.err << "Turned on without what it needs and is not installed: " << PrintableText(missing) << "\n";
  }
  if (input.json) return 0;
  const std::string world = answer.world.name;
  if (answer.outcome == GameFolderAnswer::Outcome::Unchanged) {
    if (input.terminal) input.out << words.already << PrintableText(world) << ": nothing changed\n";
    return 0;
  }
  const auto names = InstalledNames();
  TextColumns table({"UUID", "PACK"});
  for (const auto& uuid : answer.changed) {
    const auto name = names.find(uuid);
    table.Add({uuid, name == names.end() ? "" : name->second});
  }
  if (input.terminal) input.out << words.done << PrintableText(world) << ":\n";
  table.Print(input.out, input.terminal);
  if (input.terminal) input.out << "Close the world in the game first if it is open; it loads the packs when it opens.\n";
  return 0;
}

int Enable(const CommandInput& input) {
  return Switch(input, {true, "Not turned on: ", "could not turn the packs on", "Already on in ", "Turned on in ",
                        "turns them on"});
}

int Disable(const CommandInput& input) {
  return Switch(input, {false, "Not turned off: ", "could not turn the packs off", "Already off in ", "Turned off in ",
                        "turns them off"});
}

int Run(CommandAnswer::Action action, CommandAnswer::JsonOf json, const CommandInput& input) {
  return CommandAnswer::WithPlugin(action, json, input);
}

}  // namespace

std::string WithoutOperation(const std::string& reason, const std::string& operation) {
  const std::string prefix = operation + ": ";
  return reason.starts_with(prefix) ? reason.substr(prefix.size()) : reason;
}

int RunListCommand(const CommandInput& input) { return Run(ListPacks, CommandJson::Packs, input); }
int RunWorldsCommand(const CommandInput& input) { return Run(ListWorlds, CommandJson::Worlds, input); }
int RunRemoveCommand(const CommandInput& input) { return Run(Remove, CommandJson::Removal, input); }
int RunEnableCommand(const CommandInput& input) { return Run(Enable, CommandJson::Switch, input); }
int RunDisableCommand(const CommandInput& input) { return Run(Disable, CommandJson::Switch, input); }

}  // namespace LoomwingMods::Install
