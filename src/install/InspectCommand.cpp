#include "install/InspectCommand.h"

#include <algorithm>
#include <filesystem>

#include "install/PluginInspection.h"
#include "install/PluginStart.h"

namespace {

namespace fs = std::filesystem;

const char* ActionWord(const std::string& action) {
  if (action == "add") return "  add        ";
  if (action == "replace") return "  replace    ";
  return "  installed  ";
}

std::string KindWords(std::string kind) {
  std::replace(kind.begin(), kind.end(), '_', ' ');
  return kind;
}

void PrintPlan(const ImportPlan& plan, const fs::path& file, const fs::path& gameFolder, std::ostream& out) {
  const std::string name = PrintableText(file.filename().string());
  out << (plan.outcome == ImportPlan::Outcome::AlreadyInstalled ? "Already installed: " : "Would install ") << name
      << " into " << PrintableText(gameFolder.string()) << ":\n";
  for (const auto& piece : plan.pieces) {
    out << ActionWord(piece.action) << PrintableText(piece.folder) << "  (" << KindWords(piece.kind) << " "
        << PrintableText(piece.name);
    if (!piece.version.empty()) out << " " << piece.version;
    if (piece.action == "replace") out << ", replacing " << piece.installedVersion;
    out << ")\n";
  }
}

}  // namespace

int RunInspectCommand(const CommandInput& input) {
  const fs::path file = fs::absolute(input.operands.at(0)).lexically_normal();
  try {
    StartPluginFor(input.gameFolder);
  } catch (const std::exception& error) {
    input.err << "Not inspected: the add-on installer could not be started (" << PrintableText(error.what()) << ")\n";
    return 1;
  }
  const ImportPlan plan = InspectWithPlugin(file.string(), file.stem().string());
  if (plan.outcome == ImportPlan::Outcome::Refused) {
    input.err << "Would not install " << PrintableText(file.filename().string()) << ": "
              << PrintableText(plan.refusal.message)
              << "\n";
    return 1;
  }
  PrintPlan(plan, file, input.gameFolder, input.out);
  return 0;
}
