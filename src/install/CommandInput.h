#pragma once
// What the program hands each of its subcommands (`import`, `inspect`, ...) once the one command
// line parser has checked the words: the subcommand's operands, the folders decided once for
// the whole run, and where to write. A subcommand is `int Run...Command(const CommandInput&)`
// answering its exit status: 0 done, 1 not done (the reason is on `err`, one line); usage
// errors never reach it. With --json, `out` carries one JSON object (CommandJson.h) and nothing
// else, refusals included.
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace LoomwingMods::Install {

struct CommandInput {
  std::vector<std::string> operands;  // files or names, as the user wrote them
  std::filesystem::path gameFolder;   // absolute: the game's com.mojang
  std::filesystem::path dataFolder;   // absolute: the app's persistent data
  std::ostream& out;
  std::ostream& err;
  // How long to wait for the installer plugin's answer to one request.
  std::chrono::milliseconds answerTimeout = std::chrono::seconds(120);
  std::string world;        // --world NAME, for the commands that take it
  bool fromWorlds = false;  // --from-worlds, for the commands that take it
  bool force = false;       // --force: past the dependency checks, for the commands that take it
  bool json = false;        // --json: one JSON object on `out` instead of the human form
  bool check = false;       // --check: what the game would find broken too, for the commands that take it
  bool terminal = false;    // `out` is a terminal: the human form has its headers and hints
};

// The plugin's reason without the operation it begins with when the command's own line names
// that operation already ("Not removed: " + "could not remove the add-on: X" reads "Not removed: X").
std::string WithoutOperation(const std::string& reason, const std::string& operation);

}  // namespace LoomwingMods::Install
