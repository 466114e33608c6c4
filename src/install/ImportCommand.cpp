#include "install/ImportCommand.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "install/ImportPlan.h"
#include "install/McPluginCallback.h"
#include "install/MinecraftPlugin.h"
#include "install/PluginInspection.h"
#include "install/PluginNames.h"
#include "install/PluginStart.h"
#include "platform/java/Java.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace {

namespace fs = std::filesystem;

// The plugin's one report, filled in on this (the main) thread by the dispatcher.
struct Report {
  std::mutex mutex;
  std::condition_variable posted;
  bool wakeup = false;
  std::optional<std::string> error;
  bool arrived = false;
};

std::shared_ptr<McPluginCallback> CallbackInto(const std::shared_ptr<Report>& report) {
  auto callback = McPluginCallback::Create();
  callback->OnOperationSuccess = [report] { report->arrived = true; };
  callback->OnOperationError = [report](const std::string& message) {
    report->error = message;
    report->arrived = true;
  };
  return callback;
}

void ApplyThroughPlugin(const fs::path& file, const fs::path& gameFolder, const std::shared_ptr<McPluginCallback>& callback) {
  using namespace Platform::Java;
  JavaObject plugin = JavaObject::New(LoomwingMods::Install::kPluginClass);
  const InstallerConfig config = StartPluginFor(gameFolder);
  const JavaObject proxy = callback->ToJava();
  CallStaticVoid(plugin, "SetCallbacks", Typed{proxy, LoomwingMods::Install::kCallbackInterface});
  CallStaticVoid(plugin, "ApplyMod", file.string(), file.stem().string(),
                 config.packageId + LoomwingMods::Install::kProviderSuffix);
}

// Runs posted actions as they come, until the report has arrived or the time is up.
bool WaitForReport(Report& report, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    Platform::MainThreadDispatcher::RunPending();
    if (report.arrived) return true;
    std::unique_lock lock(report.mutex);
    if (!report.posted.wait_until(lock, deadline, [&] { return report.wakeup; })) return false;
    report.wakeup = false;
  }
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

  Platform::MainThread::Adopt();
  auto report = std::make_shared<Report>();
  Platform::MainThreadDispatcher::SetWakeup([report] {
    std::lock_guard lock(report->mutex);
    report->wakeup = true;
    report->posted.notify_all();
  });
  bool answered = false;
  try {
    ApplyThroughPlugin(file, input.gameFolder, CallbackInto(report));
    answered = WaitForReport(*report, input.answerTimeout);
  } catch (const std::exception& error) {
    Platform::MainThreadDispatcher::SetWakeup({});
    input.err << "Not installed: " << PrintableText(file.filename().string()) << ": the add-on installer could not be started ("
              << PrintableText(error.what()) << ")\n";
    return false;
  }
  Platform::MainThreadDispatcher::SetWakeup({});
  if (!answered) {
    input.err << "Not installed: " << PrintableText(file.filename().string()) << ": the add-on installer gave no answer within "
              << std::chrono::duration<double>(input.answerTimeout).count() << " s\n";
    return false;
  }
  if (report->error) {
    input.err << "Not installed: " << PrintableText(file.filename().string()) << ": " << PrintableText(*report->error) << "\n";
    return false;
  }
  std::optional<ImportPlan> pluginReport;
  try {
    pluginReport = ImportPlan::FromJson(
        Platform::Java::CallStaticString(LoomwingMods::Install::kPluginClass, "ImportReport", file.string()));
  } catch (const std::exception&) {
    // an older plugin without its own report: the import itself succeeded
  }
  if (!pluginReport) {
    input.out << "Installed " << PrintableText(file.filename().string()) << " into "
              << PrintableText(input.gameFolder.string()) << " (the add-on installer did not say which folders)\n";
    return true;
  }
  PrintChanges(*pluginReport, file, input.gameFolder, input.out);
  return true;
}

}  // namespace

int RunImportCommand(const CommandInput& input) {
  bool allInstalled = true;
  for (const auto& file : input.operands) allInstalled = Import(file, input) && allInstalled;
  return allInstalled ? 0 : 1;
}
