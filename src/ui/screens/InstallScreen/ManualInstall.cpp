#include "ui/screens/InstallScreen/ManualInstall.h"

#include "core/AppCore.h"
#include "core/ExtensionMethods.h"
#include "install/MinecraftPlugin.h"
#include "platform/scene/Ref.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/screens/UniversalMessage/GameClosedFirst.h"

namespace LoomwingMods::UI::InstallScreen {

void ManualInstall::Start(Platform::Component& screen, Locator::Interfaces::IWindowsManager& windows, int modId) {
  // The entry of the add-on asked for, whatever the screen shows by the time it runs.
  auto entry = Need(Core::AppCore::Instance()).GetModDescription(modId);
  Platform::Ref<Platform::Component> owner(&screen);
  auto* navigation = &windows;
  UniversalMessage::GameClosedFirst::Then(screen, windows, [owner, navigation, entry] {
    if (!owner) return;
    navigation->ShowSavingPopup();
    ExtensionMethods::DoWithDelay(*owner.Get(), kDelay, [entry] {
      Need(MinecraftPlugin::Instance()).AddModFromAppManually(entry.modFileName, entry.modSaveName);
    });
  });
}

}  // namespace LoomwingMods::UI::InstallScreen
