#include "platform/services/ProcGameProbe.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// The kernel keeps the first 15 bytes of a program's name.
constexpr std::size_t kCommLength = 15;

// A process may end while its files are read: the read then fails (ESRCH), which the stream
// reports by throwing. What cannot be read reads as empty.
std::string WholeFile(const fs::path& file) {
  try {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return {};
  }
}

std::vector<std::string> NulSeparated(const fs::path& file) {
  const std::string text = WholeFile(file);
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\0', start);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::string FirstLine(const fs::path& file) {
  const std::string text = WholeFile(file);
  return text.substr(0, text.find('\n'));
}

fs::path LinkOf(const fs::path& link) {
  std::error_code error;
  fs::path target = fs::read_symlink(link, error);
  return error ? fs::path() : target;
}

bool IsGameProgram(const fs::path& process, const std::vector<std::string>& command) {
  const std::string game = ProcGameProbe::kGameProgram;
  if (FirstLine(process / "comm") == game.substr(0, kCommLength)) return true;
  if (!command.empty() && fs::path(command.front()).filename() == game) return true;
  return LinkOf(process / "exe").filename() == game;
}

std::string Variable(const std::vector<std::string>& environment, const std::string& name) {
  for (const auto& entry : environment) {
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=') {
      return entry.substr(name.size() + 1);
    }
  }
  return {};
}

// The launcher's data folder: -dd/--data-dir (relative to where it runs), else its XDG default.
fs::path DataFolderOf(const fs::path& process, const std::vector<std::string>& command) {
  for (std::size_t i = 1; i < command.size(); ++i) {
    std::string given;
    if ((command[i] == "-dd" || command[i] == "--data-dir") && i + 1 < command.size()) given = command[i + 1];
    if (command[i].rfind("--data-dir=", 0) == 0) given = command[i].substr(11);
    if (!given.empty()) return fs::path(given).is_absolute() ? fs::path(given) : LinkOf(process / "cwd") / given;
  }
  const auto environment = NulSeparated(process / "environ");
  if (auto xdg = Variable(environment, "XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
    return fs::path(xdg) / "mcpelauncher";
  }
  if (auto home = Variable(environment, "HOME"); !home.empty()) return fs::path(home) / ".local/share/mcpelauncher";
  return {};
}

bool IsUnder(const fs::path& path, const std::string& folder) {
  const std::string text = path.string();
  return text == folder || (text.size() > folder.size() && text.compare(0, folder.size(), folder) == 0 &&
                            text[folder.size()] == '/');
}

fs::path Canonical(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : canonical;
}

bool RunsOn(const fs::path& process, const std::vector<std::string>& command, const std::string& folder) {
  if (fs::path data = DataFolderOf(process, command); !data.empty() && Canonical(data / "games/com.mojang") == folder) {
    return true;
  }
  if (IsUnder(LinkOf(process / "cwd"), folder)) return true;
  std::error_code error;
  for (fs::directory_iterator it(process / "fd", error), end; !error && it != end; it.increment(error)) {
    if (IsUnder(LinkOf(it->path()), folder)) return true;
  }
  return false;
}

bool IsNumber(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<GameProcess> ProcGameProbe::RunningOn(const fs::path& gameFolder) const {
  const std::string folder = Canonical(gameFolder).string();
  std::error_code error;
  for (fs::directory_iterator it(proc_, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!IsNumber(name)) continue;
    const auto command = NulSeparated(it->path() / "cmdline");
    if (!IsGameProgram(it->path(), command) || !RunsOn(it->path(), command, folder)) continue;
    return GameProcess{std::stoi(name), kGameProgram};
  }
  return std::nullopt;
}

}  // namespace Platform
