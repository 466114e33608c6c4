#include "main/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "install/AddonFileName.h"
#include "install/GameFolderCommands.h"
#include "install/HistoryCommands.h"
#include "install/ImportCommand.h"
#include "install/InspectCommand.h"
#include "install/OpenCommand.h"
#include "platform/localization/AppLanguages.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::App {
namespace {

constexpr const char* kProgram = "loomwing-mods";
constexpr double kMostHeadlessSeconds = 24 * 60 * 60;

// The subcommands; adding one is one line here (and its Run...Command in src/install).
constexpr Subcommand kSubcommands[] = {
    {"import", "Imports add-on files (.mcpack, .mcaddon, .mcworld, .mctemplate) into the game folder, reporting each",
     "FILE", 1, -1, RunImportCommand, false, false, false, true},
    {"inspect", "Shows what importing FILE would do: its packs and whether each would be added or replaced "
                "(changes nothing); --check also what the game would find broken in it",
     "FILE", 1, 1, RunInspectCommand, false, false, false, false, true, true},
    {"open", "Hands FILE to the game as the automatic install does: to the game's launcher, never to this app; "
             "prints which application it chose",
     "FILE", 1, 1, RunOpenCommand, false, false, false, false, false},
    {"list", "Lists the installed packs: kind, name, version, uuid and folder", "", 0, 0, RunListCommand},
    {"worlds", "Lists the game's worlds by name, played last first, and how many packs each has on", "", 0, 0,
     RunWorldsCommand},
    {"remove", "Removes installed packs, all or none: a uuid names every installed copy, a folder one pack",
     "UUID|FOLDER", 1, -1, RunRemoveCommand, false, true, true, true},
    {"enable", "Turns installed packs on in a world, on top of its other packs, with the packs they need (close the"
               " world in the game first)",
     "FILE|UUID|FOLDER", 1, -1, RunEnableCommand, true, false, true, true},
    {"disable", "Turns packs off in a world: takes them out of its lists (close the world in the game first)",
     "FILE|UUID|FOLDER", 1, -1, RunDisableCommand, true, false, true, true},
    {"history", "Lists the changes made to the game folder, newest first, and whether each can be undone", "", 0, 0,
     RunHistoryCommand},
    {"undo", "Undoes change ID of the history (the newest by default): what it replaced or removed back in place, "
             "world lists as they were",
     "ID", 0, 1, RunUndoCommand, false, false, true, true},
};

// Edits (insert, delete, replace, swap two neighbours) from one word to the other.
std::size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

// "; did you mean list?" for a mistyped subcommand; "help" is the help option's word.
std::string NearestCommand(const std::string& word) {
  if (word == "help" || word == "-help") return "; did you mean --help?";
  const Subcommand* nearest = nullptr;
  std::size_t best = 3;  // more edits than this is another word
  for (const auto& subcommand : kSubcommands) {
    const std::size_t distance = Distance(word, subcommand.name);
    if (distance < best) {
      best = distance;
      nearest = &subcommand;
    }
  }
  return nearest ? std::string("; did you mean ") + nearest->name + "?" : "";
}

CLI::Validator SecondsCheck() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double seconds = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error != std::errc() || end != text.data() + text.size()) return "'" + text + "' is not a number of seconds";
        if (!(seconds > 0 && seconds <= kMostHeadlessSeconds)) {
          return "'" + text + "' is not between 0 and " + std::to_string(static_cast<int>(kMostHeadlessSeconds)) + " seconds";
        }
        return {};
      },
      "");
}

// Takes an English name or a two-letter code in any case and leaves the English name.
CLI::Validator LanguageCheck() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (const auto* language = Platform::Localization::FindAppLanguage(text)) {
          text = std::string(language->name);
          return {};
        }
        std::string known;
        for (const auto& language : Platform::Localization::kAppLanguages) {
          known += (known.empty() ? "" : ", ") + std::string(language.name);
        }
        return "'" + text + "' is not one of the app's languages (" + known + ")";
      },
      "");
}

CLI::Validator NotEmpty() {
  return CLI::Validator([](std::string& text) -> std::string { return text.empty() ? "an empty folder name" : ""; },
                        "");
}

// The options every mode and subcommand takes.
void AddFolderOptions(CLI::App& app, ProgramRequest& request) {
  app.add_option("--data-dir", request.dataFolder, "The app's persistent data folder (preferences, staged add-ons)")
      ->type_name("DIR")
      ->check(NotEmpty());
  app.add_option("--game-dir", request.gameFolder, "The game's data folder (com.mojang) to install into")
      ->type_name("DIR")
      ->check(NotEmpty());
}

struct LogFlags {
  bool verbose = false;
  bool quiet = false;
};

void AddLogOptions(CLI::App& app, LogFlags& flags) {
  app.add_flag("-v,--verbose", flags.verbose, "Log information lines too (the window's and the tour's default)");
  app.add_flag("-q,--quiet", flags.quiet, "Log errors only");
}

struct ModeFlags {
  bool window = false;
  bool tour = false;
  bool sample = false;
  std::optional<double> headless;
};

void AddModes(CLI::App& app, ProgramRequest& request, ModeFlags& modes) {
  app.add_flag("--window", modes.window, "Open the app in a window (fails without a display)");
  app.add_flag("--tour", modes.tour, "Run the whole journey headless, screenshots and a summary in --out");
  app.add_option("--headless", modes.headless, "Run the scene headless for SECONDS (8) and print the log")
      ->type_name("[SECONDS]")
      ->expected(0, 1)
      ->check(SecondsCheck());
  app.add_flag("--sample", modes.sample, "Show the platform's widgets in a window");
  app.add_option("FILE", request.file, "An add-on file to open in the window, with what installing it would do")
      ->type_name("");
  app.add_option("--out", request.tourOut, "The tour's output folder (out/tour in the build tree, tour/ in the data folder once installed); it clears there only what it wrote")
      ->type_name("DIR")
      ->check(NotEmpty());
  app.add_option("--language", request.language,
                 "The language the tour continues in (English), by English name or two-letter code")
      ->type_name("NAME")
      ->transform(LanguageCheck());
}

// One way of running at a time; an empty answer when the words ask for one.
std::string ModeConflict(const CLI::App& app, const ProgramRequest& request) {
  std::vector<std::string> asked;
  for (const char* mode : {"--window", "--tour", "--headless", "--sample"}) {
    if (app.count(mode) > 0) asked.emplace_back(mode);
  }
  // The file screen is the window's, or the headless scene's.
  if (!request.file.empty() && !asked.empty() && asked.front() != "--window" && asked.front() != "--headless") {
    return "an add-on FILE opens in the window (or --headless); it does not go with " + asked.front();
  }
  if (asked.size() > 1) return asked[0] + " and " + asked[1] + " are two ways of running; choose one";
  return {};
}

ProgramRequest::Mode ModeOf(const CLI::App& app, const ModeFlags& modes, const ProgramRequest& request) {
  using Mode = ProgramRequest::Mode;
  if (app.count("--headless") > 0) return Mode::Headless;
  if (modes.tour) return Mode::Tour;
  if (modes.sample) return Mode::Sample;
  if (!request.file.empty()) return Mode::OpenFile;
  if (modes.window) return Mode::Window;
  return Mode::Auto;
}

std::optional<Platform::Log::Level> LevelNamed(std::string name) {
  for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::map<std::string, Platform::Log::Level> levels{
      {"trace", Platform::Log::Level::Info},   {"debug", Platform::Log::Level::Info},
      {"info", Platform::Log::Level::Info},    {"warn", Platform::Log::Level::Warning},
      {"warning", Platform::Log::Level::Warning}, {"err", Platform::Log::Level::Error},
      {"error", Platform::Log::Level::Error},  {"critical", Platform::Log::Level::Error}};
  auto found = levels.find(name);
  return found == levels.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::span<const Subcommand> CommandLine::Subcommands() { return kSubcommands; }

CommandLine::Outcome CommandLine::Parse(const std::vector<std::string>& arguments, std::ostream& out,
                                        std::ostream& err) {
  ProgramRequest request;
  ModeFlags modes;
  LogFlags logFlags;
  CLI::App app{"Loomwing Mods: themed Minecraft add-ons, installed into the game.", kProgram};
  app.set_version_flag("--version", std::string(kProgram) + " " + LW_VERSION, "Print the version and exit");
  app.set_help_flag("-h,--help", "Print this help and exit");
  app.require_subcommand(0, 1);
  AddModes(app, request, modes);
  AddFolderOptions(app, request);
  AddLogOptions(app, logFlags);

  std::vector<std::pair<CLI::App*, const Subcommand*>> subcommands;
  for (const auto& subcommand : kSubcommands) {
    auto* sub = app.add_subcommand(subcommand.name, subcommand.summary);
    sub->fallthrough();
    sub->footer("Takes the program's options too: --data-dir DIR, --game-dir DIR, --verbose, --quiet.");
    if (*subcommand.operandName) {
      sub->add_option(subcommand.operandName, request.operands)->type_name("")->required(subcommand.minOperands > 0)
          ->expected(subcommand.minOperands, subcommand.maxOperands < 0 ? CLI::detail::expected_max_vector_size
                                                                       : subcommand.maxOperands);
    }
    if (subcommand.takesWorld) {
      sub->add_option("--world", request.world, "The world, as the game shows its name, or its folder")
          ->type_name("NAME")->required();
    }
    if (subcommand.takesFromWorlds) {
      sub->add_flag("--from-worlds", request.fromWorlds, "Also take the packs out of the worlds that have them on");
    }
    if (subcommand.changesGameFolder) {
      sub->add_flag("--game-running-ok", request.gameRunningOk,
                    "Change the game folder even while the game runs on it (it rewrites its worlds when it exits)");
    }
    if (subcommand.takesForce) {
      sub->add_flag("--force", request.force,
                    "Even when installed packs or worlds need the packs, or a pack they need is not installed");
    }
    if (subcommand.takesCheck) {
      sub->add_flag("--check", request.check,
                    "Also check the file for what the game would find broken, against the installed game's own packs "
                    "(or the bundled index of them)");
    }
    sub->add_flag("--json", request.json, "Print one JSON object (see the README) instead of the columns");
    subcommands.emplace_back(sub, &subcommand);
  }

  // --version answers alone: with other words it is not clear what was asked.
  if (std::find(arguments.begin(), arguments.end(), "--version") != arguments.end() && arguments.size() > 1) {
    err << kProgram << ": --version takes no other words (see " << kProgram << " --help)\n";
    return {std::nullopt, 2};
  }
  // CLI11 reads the words last to first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp& help) {
    app.exit(help, out, err);
    return {std::nullopt, 0};
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << "\n";
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& error) {
    std::string command = kProgram;
    for (auto& [sub, subcommand] : subcommands) {
      if (sub->parsed()) command += std::string(" ") + subcommand->name;
    }
    err << command << ": " << error.what() << " (see " << command << " --help)\n";
    return {std::nullopt, 2};
  }

  if (auto conflict = ModeConflict(app, request); !conflict.empty()) {
    err << kProgram << ": " << conflict << " (see " << kProgram << " --help)\n";
    return {std::nullopt, 2};
  }
  request.mode = ModeOf(app, modes, request);
  if (request.mode == ProgramRequest::Mode::OpenFile) {
    std::error_code error;
    if (!IsAddonFileName(request.file) && !std::filesystem::exists(request.file, error)) {
      const std::string word = request.file.string();
      err << kProgram << ": " << word << " is not a command or an add-on file" << NearestCommand(word) << " (see "
          << kProgram << " --help)\n";
      return {std::nullopt, 2};
    }
  }
  if (modes.headless) request.headlessSeconds = *modes.headless;
  for (auto& [sub, subcommand] : subcommands) {
    if (!sub->parsed()) continue;
    if (subcommand->maxOperands == 0 && request.mode == ProgramRequest::Mode::OpenFile) {
      // A word after a command that takes none lands on the program's FILE.
      err << kProgram << " " << subcommand->name << ": takes no operand: " << request.file.string() << "\n";
      return {std::nullopt, 2};
    }
    if (request.mode != ProgramRequest::Mode::Auto || !request.file.empty()) {
      err << kProgram << ": " << subcommand->name << " is a command of its own; it takes no mode or FILE before it\n";
      return {std::nullopt, 2};
    }
    request.mode = ProgramRequest::Mode::Subcommand;
    request.subcommand = subcommand;
  }
  if (logFlags.verbose && logFlags.quiet) {
    err << kProgram << ": --verbose and --quiet ask for opposite things; choose one\n";
    return {std::nullopt, 2};
  }
  if (logFlags.verbose) request.logLevel = Platform::Log::Level::Info;
  if (logFlags.quiet) request.logLevel = Platform::Log::Level::Error;
  return {request, 0};
}

CommandLine::Outcome CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  return Parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), out, err);
}

void CommandLine::ApplyLogLevel(const ProgramRequest& request, Platform::Log::Level modeLevel) {
  if (request.logLevel) return Platform::Log::SetConsoleLevel(*request.logLevel);
  const char* fromEnvironment = std::getenv("SPDLOG_LEVEL");
  if (!fromEnvironment || !*fromEnvironment) return Platform::Log::SetConsoleLevel(modeLevel);
  if (std::string(fromEnvironment) == "off") return Platform::Log::SetConsoleEnabled(false);
  if (auto level = LevelNamed(fromEnvironment)) return Platform::Log::SetConsoleLevel(*level);
  Platform::Log::SetConsoleLevel(modeLevel);
  Platform::Log::Warning(std::string("SPDLOG_LEVEL=") + fromEnvironment +
                         " is not a log level (trace, debug, info, warn, error, critical, off); ignored");
}

}  // namespace LoomwingMods::App
