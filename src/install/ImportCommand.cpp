#include "install/ImportCommand.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>

#include "install/CommandGameFolder.h"
#include "install/PluginInspection.h"
#include "install/McPluginCallback.h"
#include "install/MinecraftPlugin.h"
#include "install/PluginNames.h"
#include "platform/java/Java.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: loomwing-mods import FILE [--game-dir DIR]\n"
    "  Imports a Minecraft add-on (.mcpack, .mcaddon, .mcworld, .mctemplate) into the game's\n"
    "  data folder (com.mojang) through the app's add-on installer.\n"
    "  --game-dir DIR  the game's com.mojang folder\n"
    "                  (default: ~/.local/share/mcpelauncher/games/com.mojang)\n"
    "Exit status: 0 installed, 1 not installed, 2 usage error.\n";

constexpr const char* kInspectUsage =
    "usage: loomwing-mods inspect FILE [--game-dir DIR]\n"
    "  Shows what importing a Minecraft add-on would do, without changing anything: each piece\n"
    "  it holds and whether it would be added, replace an installed version, or is installed.\n"
    "  --game-dir DIR  the game's com.mojang folder\n"
    "                  (default: ~/.local/share/mcpelauncher/games/com.mojang)\n"
    "Exit status: 0 it would install (or is installed), 1 it would be refused, 2 usage error.\n";

struct ImportArguments {
  fs::path file;
  std::optional<fs::path> gameFolder;
  bool help = false;
};

// None on a usage error, with the reason in `problem`.
std::optional<ImportArguments> Parse(const std::vector<std::string>& words, std::string& problem) {
  ImportArguments parsed;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (optionsEnded || word.empty() || word[0] != '-' || word == "-") {
      files.push_back(word);
    } else if (word == "--") {
      optionsEnded = true;
    } else if (word == "-h" || word == "--help") {
      parsed.help = true;
    } else if (word == "--game-dir" && i + 1 < words.size()) {
      parsed.gameFolder = words[++i];
    } else if (word.starts_with("--game-dir=")) {
      parsed.gameFolder = word.substr(std::string("--game-dir=").size());
    } else {
      problem = word == "--game-dir" ? "--game-dir needs a folder" : "unknown option " + word;
      return std::nullopt;
    }
  }
  if (parsed.help) return parsed;
  if (files.size() != 1 || files[0].empty()) {
    problem = files.empty() ? "no add-on file given" : "give exactly one add-on file";
    return std::nullopt;
  }
  if (parsed.gameFolder && parsed.gameFolder->empty()) {
    problem = "--game-dir needs a folder";
    return std::nullopt;
  }
  parsed.file = files[0];
  return parsed;
}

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

void ApplyThroughPlugin(const fs::path& file, const std::string& packageId, const std::shared_ptr<McPluginCallback>& callback) {
  using namespace Platform::Java;
  JavaObject plugin = JavaObject::New(LoomwingMods::Install::kPluginClass);
  StartPluginForCommand();
  const JavaObject proxy = callback->ToJava();
  CallStaticVoid(plugin, "SetCallbacks", Typed{proxy, LoomwingMods::Install::kCallbackInterface});
  CallStaticVoid(plugin, "ApplyMod", file.string(), file.stem().string(),
                 packageId + LoomwingMods::Install::kProviderSuffix);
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

// The bridge's configuration with the chosen game folder; returns that folder.
fs::path ConfigureFor(const ImportArguments& arguments, InstallerConfig& config) {
  const fs::path gameFolder = ConfigureCommandGameFolder(arguments.gameFolder);
  config = MinecraftPlugin::Configuration();
  return gameFolder;
}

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
  if (plan.outcome == ImportPlan::Outcome::Refused) {
    out << "Would not install " << name << ": " << PrintableText(plan.reason) << "\n";
    return;
  }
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

int Inspect(const ImportArguments& arguments, std::ostream& out, std::ostream& err) {
  const fs::path file = fs::absolute(arguments.file).lexically_normal();
  InstallerConfig config;
  const fs::path gameFolder = ConfigureFor(arguments, config);
  try {
    StartPluginForCommand();
  } catch (const std::exception& error) {
    err << "Not inspected: the add-on installer could not be started (" << PrintableText(error.what()) << ")\n";
    return 1;
  }
  const ImportPlan plan = InspectWithPlugin(file.string(), file.stem().string());
  PrintPlan(plan, file, gameFolder, out);
  return plan.outcome == ImportPlan::Outcome::Refused ? 1 : 0;
}

int Import(const ImportArguments& arguments, std::ostream& out, std::ostream& err, std::chrono::milliseconds timeout) {
  const fs::path file = fs::absolute(arguments.file).lexically_normal();
  InstallerConfig config;
  const fs::path gameFolder = ConfigureFor(arguments, config);

  Platform::MainThread::Adopt();
  auto report = std::make_shared<Report>();
  Platform::MainThreadDispatcher::SetWakeup([report] {
    std::lock_guard lock(report->mutex);
    report->wakeup = true;
    report->posted.notify_all();
  });
  bool answered = false;
  try {
    ApplyThroughPlugin(file, config.packageId, CallbackInto(report));
    answered = WaitForReport(*report, timeout);
  } catch (const std::exception& error) {
    Platform::MainThreadDispatcher::SetWakeup({});
    err << "Not installed: the add-on installer could not be started (" << PrintableText(error.what()) << ")\n";
    return 1;
  }
  Platform::MainThreadDispatcher::SetWakeup({});
  if (!answered) {
    err << "Not installed: the add-on installer gave no answer within "
        << std::chrono::duration<double>(timeout).count() << " s\n";
    return 1;
  }
  if (report->error) {
    err << "Not installed: " << PrintableText(*report->error) << "\n";
    return 1;
  }
  std::optional<ImportPlan> pluginReport;
  try {
    pluginReport = ImportPlan::FromJson(
        Platform::Java::CallStaticString(LoomwingMods::Install::kPluginClass, "ImportReport", file.string()));
  } catch (const std::exception&) {
    // an older plugin without its own report: the import itself succeeded
  }
  if (!pluginReport) {
    out << "Installed " << PrintableText(file.filename().string()) << " into " << PrintableText(gameFolder.string())
        << " (the add-on installer did not say which folders)\n";
    return 0;
  }
  PrintChanges(*pluginReport, file, gameFolder, out);
  return 0;
}

}  // namespace

int RunImportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                     std::chrono::milliseconds timeout) {
  std::string problem;
  const auto parsed = Parse(arguments, problem);
  if (!parsed) {
    err << "loomwing-mods import: " << problem << "\n" << kUsage;
    return 2;
  }
  if (parsed->help) {
    out << kUsage;
    return 0;
  }
  return Import(*parsed, out, err, timeout);
}

int RunInspectCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  std::string problem;
  const auto parsed = Parse(arguments, problem);
  if (!parsed) {
    err << "loomwing-mods inspect: " << problem << "\n" << kInspectUsage;
    return 2;
  }
  if (parsed->help) {
    out << kInspectUsage;
    return 0;
  }
  return Inspect(*parsed, out, err);
}

int RunInspectCommand(int argc, char** argv) {
  std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  if (words.empty() || words.front() != "inspect") {
    std::cerr << kInspectUsage;
    return 2;
  }
  words.erase(words.begin());
  Platform::Log::SetConsoleLevel(Platform::Log::Level::Warning);
  return RunInspectCommand(words, std::cout, std::cerr);
}

int RunImportCommand(int argc, char** argv) {
  std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  if (words.empty() || words.front() != "import") {
    std::cerr << kUsage;
    return 2;
  }
  words.erase(words.begin());
  // Only warnings and errors of the app's own log: the command's answer is what it prints.
  Platform::Log::SetConsoleLevel(Platform::Log::Level::Warning);
  return RunImportCommand(words, std::cout, std::cerr);
}
