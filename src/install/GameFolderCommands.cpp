#include "install/GameFolderCommands.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "install/CommandGameFolder.h"
#include "install/ImportPlan.h"
#include "install/PluginGameFolder.h"
#include "install/PluginInspection.h"
#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGameDirHelp =
    "  --game-dir DIR  the game's com.mojang folder\n"
    "                  (default: ~/.local/share/mcpelauncher/games/com.mojang)\n";

struct CommandArguments {
  std::vector<std::string> names;
  std::optional<fs::path> gameFolder;
  std::optional<std::string> world;
  bool fromWorlds = false;
  bool help = false;
};

// What one command takes besides --game-dir.
struct CommandShape {
  const char* name;
  const char* usage;
  bool takesNames;
  bool takesWorld;
  bool takesFromWorlds;
};

bool TakeValue(const std::vector<std::string>& words, std::size_t& i, const std::string& option,
               std::optional<std::string>& value) {
  const std::string& word = words[i];
  if (word == option && i + 1 < words.size()) {
    value = words[++i];
    return true;
  }
  if (word.starts_with(option + "=")) {
    value = word.substr(option.size() + 1);
    return true;
  }
  return false;
}

// None on a usage error, with the reason in `problem`.
std::optional<CommandArguments> Parse(const CommandShape& shape, const std::vector<std::string>& words,
                                      std::string& problem) {
  CommandArguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    std::optional<std::string> value;
    if (optionsEnded || word.empty() || word[0] != '-' || word == "-") {
      parsed.names.push_back(word);
    } else if (word == "--") {
      optionsEnded = true;
    } else if (word == "-h" || word == "--help") {
      parsed.help = true;
    } else if (TakeValue(words, i, "--game-dir", value)) {
      if (value->empty()) return problem = "--game-dir needs a folder", std::nullopt;
      parsed.gameFolder = *value;
    } else if (shape.takesWorld && TakeValue(words, i, "--world", value)) {
      if (value->empty()) return problem = "--world needs a world's name", std::nullopt;
      parsed.world = *value;
    } else if (shape.takesFromWorlds && word == "--from-worlds") {
      parsed.fromWorlds = true;
    } else {
      problem = word == "--game-dir" ? "--game-dir needs a folder"
                : word == "--world" && shape.takesWorld ? "--world needs a world's name"
                                                        : "unknown option " + word;
      return std::nullopt;
    }
  }
  if (parsed.help) return parsed;
  if (shape.takesNames && parsed.names.empty()) return problem = "name at least one pack", std::nullopt;
  if (!shape.takesNames && !parsed.names.empty()) return problem = "unexpected " + parsed.names.front(), std::nullopt;
  if (shape.takesWorld && !parsed.world) return problem = "--world NAME is missing", std::nullopt;
  if (std::any_of(parsed.names.begin(), parsed.names.end(), [](const std::string& n) { return n.empty(); })) {
    return problem = "an empty name", std::nullopt;
  }
  return parsed;
}

std::string KindWords(std::string kind) {
  std::replace(kind.begin(), kind.end(), '_', ' ');
  return kind;
}

void PrintPacks(const std::vector<InstalledPack>& packs, std::ostream& out) {
  for (const auto& pack : packs) {
    out << "  " << KindWords(pack.kind) << "  " << PrintableText(pack.name) << "  " << pack.version << "  "
        << pack.uuid << "  " << PrintableText(pack.folder) << "\n";
  }
}

int ListPacks(const CommandArguments&, const fs::path& gameFolder, std::ostream& out, std::ostream& err) {
  const auto answer = ListPacksWithPlugin();
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    err << "Cannot list the packs: " << PrintableText(answer.reason) << "\n";
    return 1;
  }
  if (answer.packs.empty()) {
    out << "No packs are installed in " << PrintableText(gameFolder.string()) << "\n";
    return 0;
  }
  out << "Installed in " << PrintableText(gameFolder.string()) << " (kind, name, version, uuid, folder):\n";
  PrintPacks(answer.packs, out);
  return 0;
}

int ListWorlds(const CommandArguments&, const fs::path& gameFolder, std::ostream& out, std::ostream& err) {
  const auto answer = ListWorldsWithPlugin();
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    err << "Cannot list the worlds: " << PrintableText(answer.reason) << "\n";
    return 1;
  }
  if (answer.worlds.empty()) {
    out << "No worlds in " << PrintableText(gameFolder.string()) << "\n";
    return 0;
  }
  out << "Worlds in " << PrintableText(gameFolder.string()) << ", played last first:\n";
  for (const auto& world : answer.worlds) {
    out << "  " << PrintableText(world.name) << "  (folder " << PrintableText(world.folder) << ", "
        << world.packs.size() << (world.packs.size() == 1 ? " pack on" : " packs on") << ")\n";
  }
  return 0;
}

int Remove(const CommandArguments& arguments, const fs::path& gameFolder, std::ostream& out, std::ostream& err) {
  const auto answer = RemovePacksWithPlugin(arguments.names, arguments.fromWorlds);
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    err << "Not removed: " << PrintableText(answer.reason) << "\n";
    return 1;
  }
  out << "Removed from " << PrintableText(gameFolder.string()) << ":\n";
  PrintPacks(answer.packs, out);
  for (const auto& world : answer.worlds) out << "  taken out of the world " << PrintableText(world.name) << "\n";
  return 0;
}

// An add-on file names the behavior and resource packs it holds; they must be installed.
std::optional<std::vector<std::string>> PacksNamed(const std::vector<std::string>& names, std::ostream& err) {
  std::vector<std::string> packs;
  for (const auto& name : names) {
    std::error_code error;
    if (!fs::is_regular_file(name, error)) {
      packs.push_back(name);
      continue;
    }
    const fs::path file = fs::absolute(name).lexically_normal();
    const ImportPlan plan = InspectWithPlugin(file.string(), file.stem().string());
    if (plan.outcome == ImportPlan::Outcome::Refused) {
      err << "Not turned on: " << PrintableText(plan.reason) << "\n";
      return std::nullopt;
    }
    for (const auto& piece : plan.pieces) {
      if (piece.kind != "behavior_pack" && piece.kind != "resource_pack") continue;
      if (piece.action != "installed") {
        err << "Not turned on: " << PrintableText(piece.name) << " " << piece.version
            << " is not installed; import " << PrintableText(file.filename().string()) << " first\n";
        return std::nullopt;
      }
      packs.push_back(piece.uuid);
    }
  }
  if (packs.empty()) {
    err << "Not turned on: the add-on holds no behavior or resource pack\n";
    return std::nullopt;
  }
  return packs;
}

int Enable(const CommandArguments& arguments, const fs::path&, std::ostream& out, std::ostream& err) {
  const auto packs = PacksNamed(arguments.names, err);
  if (!packs) return 1;
  const auto answer = EnablePacksWithPlugin(*arguments.world, *packs);
  if (answer.outcome == GameFolderAnswer::Outcome::Refused) {
    err << "Not turned on: " << PrintableText(answer.reason) << "\n";
    return 1;
  }
  const std::string world = PrintableText(answer.world.name);
  if (answer.outcome == GameFolderAnswer::Outcome::Unchanged) {
    out << "Already on in " << world << ": nothing changed\n";
    return 0;
  }
  out << "Turned on in " << world << ":\n";
  for (const auto& uuid : answer.changed) out << "  " << uuid << "\n";
  out << "Close the world in the game first if it is open; it loads the packs when it opens.\n";
  return 0;
}

using Action = std::function<int(const CommandArguments&, const fs::path&, std::ostream&, std::ostream&)>;

int Run(const CommandShape& shape, const Action& action, const std::vector<std::string>& words, std::ostream& out,
        std::ostream& err) {
  std::string problem;
  const auto parsed = Parse(shape, words, problem);
  if (!parsed) {
    err << "loomwing-mods " << shape.name << ": " << problem << "\n" << shape.usage << kGameDirHelp;
    return 2;
  }
  if (parsed->help) {
    out << shape.usage << kGameDirHelp;
    return 0;
  }
  const fs::path gameFolder = ConfigureCommandGameFolder(parsed->gameFolder);
  try {
    StartPluginForCommand();
  } catch (const std::exception& error) {
    err << "The add-on installer could not be started (" << PrintableText(error.what()) << ")\n";
    return 1;
  }
  return action(*parsed, gameFolder, out, err);
}

int RunFromMain(const CommandShape& shape, const Action& action, int argc, char** argv) {
  std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
  if (words.empty() || words.front() != shape.name) {
    std::cerr << shape.usage << kGameDirHelp;
    return 2;
  }
  words.erase(words.begin());
  // Only warnings and errors of the app's own log: the command's answer is what it prints.
  Platform::Log::SetConsoleLevel(Platform::Log::Level::Warning);
  return Run(shape, action, words, std::cout, std::cerr);
}

const CommandShape kList{"list",
                         "usage: loomwing-mods list [--game-dir DIR]\n"
                         "  Lists the installed packs: kind, name, version, uuid and folder.\n"
                         "Exit status: 0 listed, 1 the game folder could not be read, 2 usage error.\n",
                         false, false, false};
const CommandShape kWorlds{"worlds",
                           "usage: loomwing-mods worlds [--game-dir DIR]\n"
                           "  Lists the game's worlds by name, played last first, and how many packs each has on.\n"
                           "Exit status: 0 listed, 1 the game folder could not be read, 2 usage error.\n",
                           false, false, false};
const CommandShape kRemove{"remove",
                           "usage: loomwing-mods remove UUID|FOLDER... [--from-worlds] [--game-dir DIR]\n"
                           "  Removes installed packs, all or none: a uuid names every installed copy of\n"
                           "  that pack, a folder one pack as list shows it (behavior_packs/NAME).\n"
                           "  --from-worlds   also take the packs out of the worlds that have them on\n"
                           "Exit status: 0 removed, 1 not removed, 2 usage error.\n",
                           true, false, true};
const CommandShape kEnable{"enable",
                           "usage: loomwing-mods enable FILE|UUID|FOLDER... --world NAME [--game-dir DIR]\n"
                           "  Turns installed packs on in a world, on top of the packs it has on; an add-on\n"
                           "  FILE names the packs it holds. Close the world in the game first.\n"
                           "  --world NAME    the world, as the game shows its name, or its folder\n"
                           "Exit status: 0 turned on (or on already), 1 not turned on, 2 usage error.\n",
                           true, true, false};

}  // namespace

int RunListCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
  return Run(kList, ListPacks, a, out, err);
}
int RunWorldsCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
  return Run(kWorlds, ListWorlds, a, out, err);
}
int RunRemoveCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
  return Run(kRemove, Remove, a, out, err);
}
int RunEnableCommand(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
  return Run(kEnable, Enable, a, out, err);
}

int RunListCommand(int argc, char** argv) { return RunFromMain(kList, ListPacks, argc, argv); }
int RunWorldsCommand(int argc, char** argv) { return RunFromMain(kWorlds, ListWorlds, argc, argv); }
int RunRemoveCommand(int argc, char** argv) { return RunFromMain(kRemove, Remove, argc, argv); }
int RunEnableCommand(int argc, char** argv) { return RunFromMain(kEnable, Enable, argc, argv); }
