#include "install/ImportCommand.h"

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>

#include "install/GameFolder.h"
#include "install/GameFolderSnapshot.h"
#include "install/McPluginCallback.h"
#include "install/MinecraftPlugin.h"
#include "install/PluginNames.h"
#include "platform/java/Java.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace {

namespace fs = std::filesystem;
using LoomwingMods::Install::GameFolderSnapshot;

constexpr const char* kUsage =
    "usage: loomwing-mods import FILE [--game-dir DIR]\n"
    "  Imports a Minecraft add-on (.mcpack, .mcaddon, .mcworld, .mctemplate) into the game's\n"
    "  data folder (com.mojang) through the app's add-on installer.\n"
    "  --game-dir DIR  the game's com.mojang folder\n"
    "                  (default: ~/.local/share/mcpelauncher/games/com.mojang)\n"
    "Exit status: 0 installed, 1 not installed, 2 usage error.\n";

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

// The same choice the plugin makes in Init, so both look at the same folder.
fs::path ChosenGameFolder(const ImportArguments& arguments, const InstallerConfig& config) {
  if (arguments.gameFolder) return fs::absolute(*arguments.gameFolder).lexically_normal();
  return LoomwingMods::Install::GameFolderFor(config);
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
  JavaObject activity = Activity::Current();
  JavaObject plugin = JavaObject::New(LoomwingMods::Install::kPluginClass);
  CallStaticVoid(plugin, "Init", activity);
  activity.Reset();
  Activity::Release();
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

void PrintChanges(const std::vector<GameFolderSnapshot::Change>& changes, const fs::path& file,
                  const fs::path& gameFolder, std::ostream& out) {
  if (changes.empty()) {
    out << "Already installed: " << file.filename().string() << " changed nothing in " << gameFolder.string() << "\n";
    return;
  }
  out << "Installed " << file.filename().string() << " into " << gameFolder.string() << ":\n";
  for (const auto& change : changes) {
    out << (change.kind == GameFolderSnapshot::Change::Kind::Added ? "  added     " : "  replaced  ")
        << change.folder << "\n";
  }
}

int Import(const ImportArguments& arguments, std::ostream& out, std::ostream& err, std::chrono::milliseconds timeout) {
  const fs::path file = fs::absolute(arguments.file).lexically_normal();
  InstallerConfig config = MinecraftPlugin::Configuration();
  const fs::path gameFolder = ChosenGameFolder(arguments, config);
  config.settings["game.dir"] = gameFolder.string();
  MinecraftPlugin::Configure(config);

  Platform::MainThread::Adopt();
  auto report = std::make_shared<Report>();
  Platform::MainThreadDispatcher::SetWakeup([report] {
    std::lock_guard lock(report->mutex);
    report->wakeup = true;
    report->posted.notify_all();
  });
  const auto before = GameFolderSnapshot::Take(gameFolder);
  bool answered = false;
  try {
    ApplyThroughPlugin(file, config.packageId, CallbackInto(report));
    answered = WaitForReport(*report, timeout);
  } catch (const std::exception& error) {
    Platform::MainThreadDispatcher::SetWakeup({});
    err << "Not installed: the add-on installer could not be started (" << error.what() << ")\n";
    return 1;
  }
  Platform::MainThreadDispatcher::SetWakeup({});
  if (!answered) {
    err << "Not installed: the add-on installer gave no answer within "
        << std::chrono::duration<double>(timeout).count() << " s\n";
    return 1;
  }
  if (report->error) {
    err << "Not installed: " << *report->error << "\n";
    return 1;
  }
  PrintChanges(GameFolderSnapshot::Take(gameFolder).ChangesSince(before), file, gameFolder, out);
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
