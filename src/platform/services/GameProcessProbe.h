#pragma once
// Whether the game is running on a game folder (com.mojang): the game rewrites its world files
// when it exits, so a change made to the folder under it may be undone or spoilt. The desktop's
// probe reads /proc (ProcGameProbe); tests put in one that answers as they need.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

struct GameProcess {
  int pid = 0;
  std::string program;
};

class IGameProcessProbe {
 public:
  virtual ~IGameProcessProbe() = default;
  // A game process that has `gameFolder` open or runs on it, or none.
  virtual std::optional<GameProcess> RunningOn(const std::filesystem::path& gameFolder) const = 0;
};

class GameProcesses {
 public:
  static const IGameProcessProbe& Current();
  // None: the desktop's own probe again.
  static void Set(std::shared_ptr<const IGameProcessProbe> probe);
};

}  // namespace Platform
