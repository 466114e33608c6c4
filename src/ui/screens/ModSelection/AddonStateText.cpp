#include "ui/screens/ModSelection/AddonStateText.h"

namespace LoomwingMods::UI::ModSelectionScreen {

using Core::AddonStatus;

void ShowAddonState(LocalizedRichText& text, const Core::AddonState& state) {
  const bool installed = state.status == AddonStatus::Installed || state.status == AddonStatus::NewerInstalled;
  const char* phrase = installed                                      ? kInstalledPhrase
                       : state.status == AddonStatus::UpdateAvailable ? kUpdatePhrase
                                                                      : "";
  text.SetArg(state.installedVersion, 0);
  text.SetArg(state.availableVersion, 1);
  if (text.phraseName == phrase) return;
  text.phraseName = phrase;
  text.Refresh();
}

const char* InstallButtonPhrase(const Core::AddonState& state) {
  switch (state.status) {
    case AddonStatus::Installed:
    case AddonStatus::NewerInstalled:
      return kReinstallButtonPhrase;
    case AddonStatus::UpdateAvailable:
      return kUpdateButtonPhrase;
    default:
      return kInstallPhrase;
  }
}

bool IsInGameFolder(const Core::AddonState& state) {
  return state.status == AddonStatus::Installed || state.status == AddonStatus::UpdateAvailable ||
         state.status == AddonStatus::NewerInstalled;
}

bool CanInstall(const Core::AddonState& state) { return state.status != AddonStatus::NewerInstalled; }

}  // namespace LoomwingMods::UI::ModSelectionScreen
