#pragma once
// The program's one command-line parser (CLI11): the ways of running the app, the options every
// mode shares, and the subcommands. `--help`/`-h` anywhere prints the help of the command it
// follows; `--version`, alone, the version; a usage error is one line on standard error and
// exit 2. A first word that is neither a subcommand nor an existing file nor named like an
// add-on file is a usage error that suggests the nearest subcommand.
//
//   loomwing-mods [FILE] [--window | --tour | --headless [SECONDS] | --sample] [OPTIONS]
//   loomwing-mods SUBCOMMAND OPERANDS... [OPTIONS]
//
// A subcommand is one line of the table in CommandLine.cpp: its name, a summary, the name and
// count of its operands and the function that runs it (see install/CommandInput.h).
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "install/CommandInput.h"
#include "platform/log/Log.h"

namespace LoomwingMods::App {

struct Subcommand {
  const char* name;
  const char* summary;
  const char* operandName;  // shown in the help: "FILE"; empty for none
  int minOperands;
  int maxOperands;  // -1: any number
  int (*run)(const Install::CommandInput& input);
  bool takesWorld = false;       // --world NAME, required
  bool takesFromWorlds = false;  // --from-worlds
  bool takesForce = false;       // --force (every subcommand takes --json)
  // It changes the game folder, so it refuses while the game runs on it, unless
  // --game-running-ok says to go on.
  bool changesGameFolder = false;
  // It works through the installer plugin, so it needs a Java runtime.
  bool usesPlugin = true;
  bool takesCheck = false;  // --check
};

struct ProgramRequest {
  enum class Mode { Auto, Window, Tour, Headless, Sample, OpenFile, Subcommand } mode = Mode::Auto;
  double headlessSeconds = 8.0;
  std::filesystem::path tourOut;     // as given; empty: the default (main's TourFolder)
  std::string language = "English";  // one of the app's languages, by its English name
  std::filesystem::path dataFolder;  // as given; empty when not given
  std::filesystem::path gameFolder;  // as given; empty when not given
  std::filesystem::path file;        // OpenFile: the add-on to show
  const Subcommand* subcommand = nullptr;
  std::vector<std::string> operands;
  std::string world;        // --world NAME
  bool fromWorlds = false;  // --from-worlds
  bool gameRunningOk = false;  // --game-running-ok
  bool force = false;       // --force
  bool json = false;        // --json
  bool check = false;       // --check
  // From --verbose or --quiet; none: the mode's own level (or SPDLOG_LEVEL).
  std::optional<Platform::Log::Level> logLevel;
};

class CommandLine {
 public:
  struct Outcome {
    std::optional<ProgramRequest> request;  // none: nothing to run, exit with exitCode
    int exitCode = 0;
  };

  static Outcome Parse(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
  static Outcome Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
  static std::span<const Subcommand> Subcommands();

  // The console's log level: --verbose or --quiet, else $SPDLOG_LEVEL ("info", "warn", "error",
  // "off", ...), else the mode's own.
  static void ApplyLogLevel(const ProgramRequest& request, Platform::Log::Level modeLevel);
};

}  // namespace LoomwingMods::App
