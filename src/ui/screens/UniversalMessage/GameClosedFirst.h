#pragma once
// A change to the game folder (a manual install, removing an add-on, turning it on in a world)
// waits until the game is not running on that folder: the game writes its world files again
// when it closes, which would undo or spoil the change. While it runs, the message popup asks
// the player to close it, with a retry that looks again; closing the popup drops the change.
#include <functional>

#include "core/interfaces/IWindowsManager.h"
#include "platform/scene/Component.h"

namespace LoomwingMods::UI::UniversalMessage {

class GameClosedFirst {
 public:
  static constexpr const char* kRunningPhrase = "game_running";
  static constexpr const char* kRetryPhrase = "game_running_retry";

  // Runs `change` at once when the game is not running on the game folder, else once the player
  // has closed it and tapped the retry; only while `screen` is still there.
  static void Then(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows,
                   std::function<void()> change);
};

}  // namespace LoomwingMods::UI::UniversalMessage
