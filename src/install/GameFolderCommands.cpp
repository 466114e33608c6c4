#include "install/GameFolderCommands.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "install/ImportPlan.h"
#include "install/PluginGameFolder.h"
#include "install/PluginInspection.h"
#include "install/PluginStart.h"
#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;

std::string KindWords(std::string kind) {
  std::replace(kind.begin(), kind.end(), '_', ' ');
  return kind;
}

void PrintPacks(const std::vector<InstalledPack>& packs, std::ostream& out) {
  for (const auto& pack : packs) {
    out << "  " << KindWords(pack.kind) << "  " << PrintableText(pack.name) << "  " << pack.version << "  "
        << pack.uuid << "  " << PrintableText(pack.folder) << "\n";
  }
}

int ListPacks(const CommandInput& input) {
  const fs::path& gameFolder = input.gameFolder;
  std::ostream& out = input.out;
  std::ostream& err = input.err;
  const auto answer = ListPacksWithPlugin();
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    err << "Cannot list the packs: " << PrintableText(answer.refusal.message) << "\n";
    return 1;
  }
  if (answer.packs.empty()) {
    out << "No packs are installed in " << PrintableText(gameFolder.string()) << "\n";
    return 0;
  }
  out << "Installed in " << PrintableText(gameFolder.string()) << " (kind, name, version, uuid, folder):\n";
  PrintPacks(answer.packs, out);
  return 0;
}

int ListWorlds(const CommandInput& input) {
  const fs::path& gameFolder = input.gameFolder;
  std::ostream& out = input.out;
  std::ostream& err = input.err;
  const auto answer = ListWorldsWithPlugin();
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    err << "Cannot list the worlds: " << PrintableText(answer.refusal.message) << "\n";
    return 1;
  }
  if (answer.worlds.empty()) {
    out << "No worlds in " << PrintableText(gameFolder.string()) << "\n";
    return 0;
  }
  out << "Worlds in " << PrintableText(gameFolder.string()) << ", played last first:\n";
  for (const auto& world : answer.worlds) {
    out << "  " << PrintableText(world.name) << "  (folder " << PrintableText(world.folder) << ", "
        << world.packs.size() << (world.packs.size() == 1 ? " pack on" : " packs on") << ")\n";
  }
  return 0;
}

int Remove(const CommandInput& input) {
  const fs::path& gameFolder = input.gameFolder;
  std::ostream& out = input.out;
  std::ostream& err = input.err;
  const auto answer = RemovePacksWithPlugin(input.operands, input.fromWorlds);
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    err << "Not removed: " << PrintableText(answer.refusal.message) << "\n";
    return 1;
  }
  out << "Removed from " << PrintableText(gameFolder.string()) << ":\n";
  PrintPacks(answer.packs, out);
  for (const auto& world : answer.worlds) out << "  taken out of the world " << PrintableText(world.name) << "\n";
  return 0;
}

// An add-on file names the behavior and resource packs it holds; they must be installed.
std::optional<std::vector<std::string>> PacksNamed(const std::vector<std::string>& names, std::ostream& err) {
  std::vector<std::string> packs;
  for (const auto& name : names) {
    std::error_code error;
    if (!fs::is_regular_file(name, error)) {
      packs.push_back(name);
      continue;
    }
    const fs::path file = fs::absolute(name).lexically_normal();
    const ImportPlan plan = InspectWithPlugin(file.string(), file.stem().string());
    if (plan.outcome == ImportPlan::Outcome::Refused) {
      err << "Not turned on: " << PrintableText(plan.refusal.message) << "\n";
      return std::nullopt;
    }
    for (const auto& piece : plan.pieces) {
      if (piece.kind != "behavior_pack" && piece.kind != "resource_pack") continue;
      if (piece.action != "installed") {
        err << "Not turned on: " << PrintableText(piece.name) << " " << piece.version
            << " is not installed; import " << PrintableText(file.filename().string()) << " first\n";
        return std::nullopt;
      }
      packs.push_back(piece.uuid);
    }
  }
  if (packs.empty()) {
    err << "Not turned on: the add-on holds no behavior or resource pack\n";
    return std::nullopt;
  }
  return packs;
}

int Enable(const CommandInput& input) {
  std::ostream& out = input.out;
  std::ostream& err = input.err;
  const auto packs = PacksNamed(input.operands, err);
  if (!packs) return 1;
  const auto answer = EnablePacksWithPlugin(input.world, *packs);
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    err << "Not turned on: " << PrintableText(answer.refusal.message) << "\n";
    return 1;
  }
  const std::string world = PrintableText(answer.world.name);
  if (answer.outcome == GameFolderAnswer::Outcome::Unchanged) {
    out << "Already on in " << world << ": nothing changed\n";
    return 0;
  }
  out << "Turned on in " << world << ":\n";
  for (const auto& uuid : answer.changed) out << "  " << uuid << "\n";
  out << "Close the world in the game first if it is open; it loads the packs when it opens.\n";
  return 0;
}

using Action = int (*)(const CommandInput&);

// The plugin started for the command's game folder, then the command.
int Run(const Action& action, const CommandInput& input) {
  try {
    StartPluginFor(input.gameFolder);
  } catch (const std::exception& error) {
    input.err << "The add-on installer could not be started (" << PrintableText(error.what()) << ")\n";
    return 1;
  }
  return action(input);
}

}  // namespace

int RunListCommand(const CommandInput& input) { return Run(ListPacks, input); }
int RunWorldsCommand(const CommandInput& input) { return Run(ListWorlds, input); }
int RunRemoveCommand(const CommandInput& input) { return Run(Remove, input); }
int RunEnableCommand(const CommandInput& input) { return Run(Enable, input); }
