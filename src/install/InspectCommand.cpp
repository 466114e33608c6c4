#include "install/InspectCommand.h"

#include <algorithm>
#include <filesystem>

#include "install/CommandJson.h"
#include "install/PluginInspection.h"
#include "install/PluginStart.h"
#include "install/TextColumns.h"

namespace {

namespace fs = std::filesystem;

std::string KindWords(std::string kind) {
  std::replace(kind.begin(), kind.end(), '_', ' ');
  return kind;
}

// Each piece with what an import would do to it, then the older copies that would go and the
// worlds whose lists would name the new versions.
void PrintPlan(const ImportPlan& plan, const CommandInput& input) {
  TextColumns table({"ACTION", "FOLDER", "KIND", "NAME", "VERSION", "INSTALLED"});
  for (const auto& piece : plan.pieces) {
    for (const auto& copy : piece.otherCopies) table.Add({"remove", copy, KindWords(piece.kind), piece.name, "", "an older copy"});
    table.Add({piece.action, piece.folder, KindWords(piece.kind), piece.name, piece.version, piece.installedVersion});
  }
  for (const auto& world : plan.worlds) {
    table.Add({"update", "minecraftWorlds/" + world.folder, "world", world.name, "", "names the old versions"});
  }
  if (input.terminal) {
    input.out << (plan.outcome == ImportPlan::Outcome::AlreadyInstalled ? "Already installed: " : "Would install ")
              << PrintableText(plan.file) << " into " << PrintableText(input.gameFolder.string()) << ":\n";
  }
  table.Print(input.out, input.terminal);
}

}  // namespace

int RunInspectCommand(const CommandInput& input) {
  const fs::path file = fs::absolute(input.operands.at(0)).lexically_normal();
  ImportPlan plan;
  try {
    StartPluginFor(input.gameFolder);
    plan = InspectWithPlugin(file.string(), file.stem().string());
  } catch (const std::exception& error) {
    plan = ImportPlan::Refused(file.filename().string(),
                               LoomwingMods::Refusal::Of("installer_unavailable",
                                                         std::string("the add-on installer could not be started (") +
                                                             error.what() + ")"));
  }
  plan.file = file.filename().string();
  if (input.json) input.out << CommandJson::Plan(plan, input.gameFolder.string()) << "\n";
  if (plan.outcome == ImportPlan::Outcome::Refused) {
    input.err << "Would not install " << PrintableText(plan.file) << ": "
              << PrintableText(WithoutOperation(plan.refusal.message, "could not install the add-on")) << "\n";
    return 1;
  }
  if (!input.json) PrintPlan(plan, input);
  return 0;
}
