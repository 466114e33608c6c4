#include "install/ImportCommand.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "install/ImportPlan.h"
#include "install/PluginNames.h"
#include "install/PluginStart.h"
#include "platform/java/Java.h"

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
                             LoomwingMods::Refusal::Of("installer_failed",
                                                       "the add-on installer gave an answer that could not be read"));
}

// What this import itself changed, as the plugin reports it; a concurrent import's folders never appear here.
void PrintChanges(const ImportPlan& report, const fs::path& file, const fs::path& gameFolder, std::ostream& out) {
  std::vector<const ImportPlanPiece*> changed;
  for (const auto& piece : report.pieces) {
    if (piece.action == "add" || piece.action == "replace") changed.push_back(&piece);
  }
  const std::string name = PrintableText(file.filename().string());
  if (changed.empty()) {
    out << "Already installed: " << name << " changed nothing in " << PrintableText(gameFolder.string()) << "\n";
    return;
  }
  out << "Installed " << name << " into " << PrintableText(gameFolder.string()) << ":\n";
  for (const auto* piece : changed) {
    out << (piece->action == "add" ? "  added     " : "  replaced  ") << PrintableText(piece->folder) << "\n";
  }
}

// Imports one file; answers whether it was installed (or already was).
bool Import(const std::string& given, const CommandInput& input) {
  const fs::path file = fs::absolute(given).lexically_normal();
  const std::string name = PrintableText(file.filename().string());
  std::optional<ImportPlan> report;
  try {
    report = ImportThroughPlugin(file, input.gameFolder, input.answerTimeout);
  } catch (const std::exception& error) {
    input.err << "Not installed: " << name << ": the add-on installer could not be started (" << PrintableText(error.what())
              << ")\n";
    return false;
  }
  if (!report) {
    input.err << "Not installed: " << name << ": the add-on installer gave no answer within "
              << std::chrono::duration<double>(input.answerTimeout).count() << " s\n";
    return false;
  }
  if (report->outcome == ImportPlan::Outcome::Refused) {
    input.err << "Not installed: " << name << ": " << PrintableText(report->refusal.message) << "\n";
    return false;
  }
  PrintChanges(*report, file, input.gameFolder, input.out);
  return true;
}

}  // namespace

int RunImportCommand(const CommandInput& input) {
  bool allInstalled = true;
  for (const auto& file : input.operands) allInstalled = Import(file, input) && allInstalled;
  return allInstalled ? 0 : 1;
}
