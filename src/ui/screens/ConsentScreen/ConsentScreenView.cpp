#include "ui/screens/ConsentScreen/ConsentScreenView.h"

#include "platform/log/Log.h"

namespace LoomwingMods::UI::ConsentScreen {
namespace {

void SetActive(const Platform::Ref<Platform::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ConsentScreenView::ShowConsentText() {
  SetActive(settingsTextHeader, false);
  SetActive(mainSubPage, true);
  SetActive(settingsSubPage, false);
}

void ConsentScreenView::ShowCaptions() {
  auto show = [](LocalizedRichText* caption, const std::string& phrase) {
    if (!caption || caption->phraseName == phrase) return;
    caption->phraseName = phrase;
    caption->Refresh();
  };
  show(settingsButtonText.Get(), showToggles ? closeSettingsPhrase : openSettingsPhrase);
  show(acceptButtonText.Get(), showToggles ? acceptChoicesPhrase : acceptAllPhrase);
}

void ConsentScreenView::ShowSettings() {
  if (!showToggles) ShowToggles();
}

void ConsentScreenView::ShowToggles() {
  Platform::Log::Info(kShowTogglesLog);
  bool wasShowing = showToggles;
  showToggles = !showToggles;
  ShowCaptions();
  if (wasShowing) {
    SetActive(settingsTextHeader, false);
    ShowConsentText();
  } else {
    SetActive(settingsTextHeader, true);
    SetActive(mainSubPage, false);
    SetActive(settingsSubPage, true);
  }
}

}  // namespace LoomwingMods::UI::ConsentScreen
