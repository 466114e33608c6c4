#include "ui/screens/ModSelection/AddonStateText.h"

namespace LoomwingMods::UI::ModSelectionScreen {

using Core::AddonStatus;

void ShowAddonState(LocalizedRichText& text, const Core::AddonState& state) {
  const char* phrase = state.status == AddonStatus::Installed         ? kInstalledPhrase
                       : state.status == AddonStatus::UpdateAvailable ? kUpdatePhrase
                                                                      : "";
  text.SetArg(state.installedVersion, 0);
  if (text.phraseName == phrase) return;
  text.phraseName = phrase;
  text.Refresh();
}

const char* InstallButtonPhrase(const Core::AddonState& state) {
  switch (state.status) {
    case AddonStatus::Installed:
      return kReinstallButtonPhrase;
    case AddonStatus::UpdateAvailable:
      return kUpdateButtonPhrase;
    default:
      return kInstallPhrase;
  }
}

bool IsInGameFolder(const Core::AddonState& state) {
  return state.status == AddonStatus::Installed || state.status == AddonStatus::UpdateAvailable;
}

}  // namespace LoomwingMods::UI::ModSelectionScreen
