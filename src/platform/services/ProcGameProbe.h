#pragma once
// The game's processes on Linux, read from /proc: the launcher's game client
// (mcpelauncher-client, by its program name, command line or executable), running on a game
// folder when it has a file under that folder open, works in it, or its data folder holds it
// (games/com.mojang under the folder given with -dd/--data-dir, else under its
// $XDG_DATA_HOME/mcpelauncher or ~/.local/share/mcpelauncher). Processes whose details cannot
// be read (another user's) count only by what can be.
#include <filesystem>

#include "platform/services/GameProcessProbe.h"

namespace Platform {

class ProcGameProbe final : public IGameProcessProbe {
 public:
  static constexpr const char* kGameProgram = "mcpelauncher-client";

  explicit ProcGameProbe(std::filesystem::path proc = "/proc") : proc_(std::move(proc)) {}
  std::optional<GameProcess> RunningOn(const std::filesystem::path& gameFolder) const override;

 private:
  std::filesystem::path proc_;
};

}  // namespace Platform
