#include "core/AppCore.h"

#include <stdexcept>

#include "core/InstalledAddons.h"
#include "core/SoundsManager.h"
#include "core/locator/ServiceLocatorManager.h"
#include "install/MinecraftPlugin.h"

using namespace LoomwingMods::Install;

namespace LoomwingMods::Core {

using Packages::ServiceLocator::ServiceLocatorManager;

const AppCore::ModDescription& AppCore::GetModDescription(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= modDescriptions.size()) {
    throw std::out_of_range("AppCore: no catalogue entry with id " + std::to_string(id));
  }
  return modDescriptions[static_cast<std::size_t>(id)];
}

void AppCore::OnCreate() {
  SingletonBase<AppCore>::OnCreate();
  // Also in a duplicate that has just been scheduled for destruction.
  SoundsManager::RestoreIsSoundOn();
}

void AppCore::OnStart() { StartTask(StartRoutine()); }

Platform::FrameTask AppCore::StartRoutine() {
  windowsManager = ServiceLocatorManager::Instance().Resolve<Locator::Interfaces::IWindowsManager>();
  co_await Platform::WaitSeconds{0.5f};
  // The bridge takes the callbacks now; it hands them to the plugin once a screen that needs the
  // plugin has started the Java VM, so a run that never installs never starts it (with the VM
  // running already, at once).
  try {
    RegisterWithPlugin();
  } catch (...) {
    // No plugin, no answers: the pages say what cannot be known rather than wait for it.
    if (installedAddons) installedAddons->InstallerUnavailable();
    throw;
  }
}

// The plugin's reports reach these handlers on the main thread, through the dispatcher
// (McPluginCallback); they may come after this core is gone, hence the weak reference.
void AppCore::RegisterWithPlugin() {
  MinecraftPlugin* plugin = MinecraftPlugin::Instance();
  if (plugin == nullptr) return;
  Platform::Ref<AppCore> self(this);
  plugin->SetCallbacks(
      [self] {
        if (self) self->SavingSucceful();
      },
      [self](const std::string& error) {
        if (self) self->SavingUnssucceful(error);
      },
      [self](std::uint64_t written, std::uint64_t total) {
        if (self) self->SavingProgress(written, total);
      });
  // After an install elsewhere (the add-on file's screen) the catalogue's states are asked again;
  // before the plugin is reached, the catalogue asks for them itself as it opens.
  if (plugin->IsConnected() && installedAddons) installedAddons->Refresh();
}

// A report before the start task has resolved the windows manager cannot come (the callbacks are
// handed over after it); a missing one has already been logged by the registry.
// The result screen tells the plugin's answer: success, or its reason for refusing. After every
// install, what the game folder holds is asked again.
void AppCore::SavingSucceful() {
  if (installedAddons) installedAddons->Refresh();
  if (!windowsManager) return;
  windowsManager->ShowInstallOutcome(InstallOutcome::Success(InstallOutcome::Way::Manual));
  windowsManager->HideSavingPopup();
}

void AppCore::SavingProgress(std::uint64_t bytesWritten, std::uint64_t bytesTotal) {
  if (windowsManager) windowsManager->ShowSavingProgress(bytesWritten, bytesTotal);
}

void AppCore::SavingUnssucceful(const std::string& error) {
  if (installedAddons) installedAddons->Refresh();
  if (!windowsManager) return;
  windowsManager->ShowInstallOutcome(InstallOutcome::Failure(InstallOutcome::Way::Manual, Refusal::FromReport(error)));
  windowsManager->HideSavingPopup();
}

}  // namespace LoomwingMods::Core
