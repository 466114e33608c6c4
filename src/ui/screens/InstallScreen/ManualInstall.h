#pragma once
// The manual install of a catalogue add-on, the same from the install screen and from the
// result screen after the automatic install could not reach the game: once the game is not
// running on the game folder, the saving popup, then (a moment later, so the popup is up before
// the staging blocks the main thread) the staged file goes to the installer plugin. Its answer
// reaches the application core, which closes the popup and shows the result screen.
#include "core/interfaces/IWindowsManager.h"
#include "platform/scene/Component.h"

namespace LoomwingMods::UI::InstallScreen {

class ManualInstall {
 public:
  static constexpr float kDelay = 0.1f;

  // For the catalogue add-on `modId`, on behalf of `screen` (the wait runs on it).
  static void Start(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, int modId);
};

}  // namespace LoomwingMods::UI::InstallScreen
