#pragma once
// How an add-on's state reads on its catalogue row and description screen: "Installed 1.0.0",
// "Update available: 1.0.0 → 1.1.0" or nothing; and the install button's caption that fits it, if any.
#include <string>

#include "core/InstalledAddons.h"
#include "localization/LocalizedRichText.h"

namespace LoomwingMods::UI::ModSelectionScreen {

inline constexpr const char* kInstalledPhrase = "addon_installed";
inline constexpr const char* kUpdatePhrase = "addon_update_available";
inline constexpr const char* kInstallPhrase = "install";
inline constexpr const char* kUpdateButtonPhrase = "addon_update";
inline constexpr const char* kReinstallButtonPhrase = "addon_reinstall";

void ShowAddonState(LocalizedRichText& text, const Core::AddonState& state);
const char* InstallButtonPhrase(const Core::AddonState& state);
// Whether the game folder holds the add-on, in any version.
bool IsInGameFolder(const Core::AddonState& state);
// Whether installing the catalogue's file could succeed: not over a newer version.
bool CanInstall(const Core::AddonState& state);

}  // namespace LoomwingMods::UI::ModSelectionScreen
