#include "install/InspectCommand.h"

#include <algorithm>
#include <filesystem>

#include "install/AddonCheckReport.h"
#include "install/CommandJson.h"
#include "install/PluginInspection.h"
#include "install/PluginStart.h"
#include "install/TextColumns.h"

namespace LoomwingMods::Install {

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

// What the check found, after the plan: which game it was checked against, then each finding.
void PrintCheck(const AddonCheckReport& check, const CommandInput& input) {
  TextColumns table({"FILE", "WHAT THE GAME WOULD FIND"});
  for (const auto& finding : check.findings) table.Add({finding.file, finding.message});
  if (input.terminal) {
    const std::string against =
        check.factsSource == "installed"
            ? "the game's own packs of " + check.factsVersion + " (installed in " + check.factsFolder + ")"
            : "the bundled index of the game's packs " + check.factsVersion + " (no installed game was found beside " +
                  input.gameFolder.string() + ")";
    input.out << "Checked against " << PrintableText(against)
              << (table.Empty() ? ": nothing the game would find broken\n" : ":\n");
  }
  table.Print(input.out, input.terminal);
}

}  // namespace

int RunInspectCommand(const CommandInput& input) {
  const fs::path file = fs::absolute(input.operands.at(0)).lexically_normal();
  ImportPlan plan;
  AddonCheckReport check;
  try {
    StartPluginFor(input.gameFolder);
    plan = InspectWithPlugin(file.string(), file.stem().string());
    if (input.check) check = CheckWithPlugin(file.string());
  } catch (const std::exception& error) {
    const auto refusal = Refusal::Of(
        "installer_unavailable", std::string("the add-on installer could not be started (") + error.what() + ")");
    plan = ImportPlan::Refused(file.filename().string(), refusal);
    if (input.check) check = AddonCheckReport::Refused(refusal);
  }
  plan.file = file.filename().string();
  if (input.json) input.out << CommandJson::Plan(plan, input.gameFolder.string(), check) << "\n";
  const bool refused = plan.outcome == ImportPlan::Outcome::Refused;
  if (refused) {
    input.err << "Would not install " << PrintableText(plan.file) << ": "
              << PrintableText(WithoutOperation(plan.refusal.message, "could not install the add-on")) << "\n";
  } else if (!input.json) {
    PrintPlan(plan, input);
  }
  // A check informs: what it finds never changes the exit status. A file the plan refuses as
  // unreadable is one refusal, not two.
  if (check.outcome == AddonCheckReport::Outcome::Refused && !refused) {
    input.err << "Not checked: " << PrintableText(check.refusal.message) << "\n";
  } else if (check.outcome == AddonCheckReport::Outcome::Checked && !input.json) {
    PrintCheck(check, input);
  }
  return refused ? 1 : 0;
}

}  // namespace LoomwingMods::Install
