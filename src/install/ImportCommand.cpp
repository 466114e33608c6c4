#include "install/ImportCommand.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "install/CommandJson.h"
#include "install/ImportPlan.h"
#include "install/PluginNames.h"
#include "install/PluginStart.h"
#include "install/TextColumns.h"
#include "platform/java/Java.h"

namespace LoomwingMods::Install {

namespace {

namespace fs = std::filesystem;


// Hands the file to the plugin and waits for its own report of that import: the plugin reports
// every request it takes, so no callback is needed where the caller can block.
std::optional<ImportPlan> ImportThroughPlugin(const fs::path& file, const fs::path& gameFolder,
                                              std::chrono::milliseconds timeout) {
  using namespace Platform::Java;
  JavaObject plugin = JavaObject::New(LoomwingMods::Install::kPluginClass);
  const InstallerConfig config = StartPluginFor(gameFolder);
  CallStaticVoid(plugin, "ApplyMod", file.string(), file.stem().string(),
                 config.packageId + LoomwingMods::Install::kProviderSuffix);
  const std::string report =
      CallStaticString(plugin, "AwaitReport", file.string(), static_cast<std::int64_t>(timeout.count()));
  if (report.empty()) return std::nullopt;
  if (auto plan = ImportPlan::FromJson(report)) return plan;
  return ImportPlan::Refused(file.filename().string(),
                             Refusal::Of("installer_failed", "the add-on installer gave an answer that could not be read"));
}

// The rows of what this import itself changed, as the plugin reports it; a concurrent import's
// folders never appear here. A file installed already changed nothing: one row says so.
void AddChanges(TextColumns& table, const ImportPlan& report, const std::string& file) {
  bool changed = false;
  for (const auto& piece : report.pieces) {
    if (piece.action != "add" && piece.action != "replace") continue;
    changed = true;
    for (const auto& copy : piece.otherCopies) table.Add({file, "removed", copy + " (an older copy)"});
    table.Add({file, piece.action == "add" ? "added" : "replaced", piece.folder});
  }
  for (const auto& world : report.worlds) {
    table.Add({file, "updated", "minecraftWorlds/" + world.folder + " (" + world.name + ", to the new versions)"});
  }
  if (!changed) table.Add({file, "unchanged", ""});
}

// Imports one file: its report, or a refusal of our own when the plugin gave none.
ImportPlan Import(const std::string& given, const CommandInput& input) {
  const fs::path file = fs::absolute(given).lexically_normal();
  const std::string name = file.filename().string();
  try {
    if (auto report = ImportThroughPlugin(file, input.gameFolder, input.answerTimeout)) {
      report->file = name;
      return *report;
    }
    std::ostringstream waited;
    waited << std::chrono::duration<double>(input.answerTimeout).count();
    return ImportPlan::Refused(
        name, Refusal::Of("installer_failed", "the add-on installer gave no answer within " + waited.str() + " s"));
  } catch (const std::exception& error) {
    return ImportPlan::Refused(name, Refusal::Of("installer_unavailable",
                                                 std::string("the add-on installer could not be started (") + error.what() + ")"));
  }
}

}  // namespace

int RunImportCommand(const CommandInput& input) {
  std::vector<ImportPlan> reports;
  TextColumns table({"FILE", "ACTION", "FOLDER"});
  bool allInstalled = true;
  for (const auto& given : input.operands) {
    reports.push_back(Import(given, input));
    const ImportPlan& report = reports.back();
    if (report.outcome == ImportPlan::Outcome::Refused) {
      allInstalled = false;
      input.err << "Not installed: " << PrintableText(report.file) << ": "
                << PrintableText(WithoutOperation(report.refusal.message, "could not install the add-on")) << "\n";
      continue;
    }
    AddChanges(table, report, report.file);
  }
  if (input.json) {
    input.out << CommandJson::Imports(reports, input.gameFolder.string()) << "\n";
  } else if (!table.Empty()) {
    if (input.terminal) input.out << "Installed into " << PrintableText(input.gameFolder.string()) << ":\n";
    table.Print(input.out, input.terminal);
  }
  return allInstalled ? 0 : 1;
}

}  // namespace LoomwingMods::Install
