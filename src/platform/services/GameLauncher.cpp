#include "platform/services/GameLauncher.h"

#include <algorithm>
#include <filesystem>

#include "platform/services/ProgramPath.h"

namespace Platform {

bool GameLauncher::Is(const DesktopEntry& entry) {
  const std::string& id = entry.Id();
  if (id == std::string(kUiProgram) + ".desktop" || id == std::string(kFlatpakId) + ".desktop") return true;
  const auto& words = entry.ExecWords();
  if (!words) return false;
  const std::string program = std::filesystem::path(words->front()).filename().string();
  if (program == kUiProgram || program == kClientProgram) return true;
  return program == "flatpak" && std::find(words->begin(), words->end(), kFlatpakId) != words->end();
}

std::optional<std::vector<std::string>> GameLauncher::ImportCommand(const std::string& file) {
  if (auto ui = ProgramPath::Find(kUiProgram)) return std::vector<std::string>{ui->string(), file};
  if (auto client = ProgramPath::Find(kClientProgram)) {
    return std::vector<std::string>{client->string(), "--import-file-path", file};
  }
  return std::nullopt;
}

std::string GameLauncher::Programs() { return std::string(kUiProgram) + ", " + kClientProgram; }

}  // namespace Platform
