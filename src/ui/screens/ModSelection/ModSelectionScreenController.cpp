#include "ui/screens/ModSelection/ModSelectionScreenController.h"

#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Ref.h"
#include "ui/framework/UIPage.h"
#include "ui/framework/ServiceAccess.h"

namespace LoomwingMods::UI::ModSelectionScreen {

// Each showing asks again; the first starts the installer plugin. The scene's build enables the
// screen once before any showing, when asking would start the plugin in every run.
void ModSelectionScreenController::SubscribeListeners() {
  UIPage* page = GetPage();
  if (page && page->IsShownByTheApp() && installedAddons) installedAddons->Refresh();
}

// The navigation waits for a coming frame so that it never runs inside the ads manager's call.
void ModSelectionScreenController::OnCloseEvent() {
  Need(soundsManager).PlayClick();
  Platform::Ref<ModSelectionScreenController> self(this);
  Need(adsManager).ShowAdmobInterstitial([self] {
    Platform::MainThreadDispatcher::Post([self] {
      if (self) self->ReturnToStartMenu();
    });
  });
}

void ModSelectionScreenController::ReturnToStartMenu() { Need(windowsManager).ShowStartMenu(); }

}  // namespace LoomwingMods::UI::ModSelectionScreen
